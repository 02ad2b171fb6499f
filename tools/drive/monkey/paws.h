#pragma once

#include "drive/dice.h"
#include "drive/navigator.h"

namespace drive {

/// Random input: more fingers than the game accepts, which land, slide, lift and are cancelled, and the
/// back key. Several things may happen between two frames.
class Paws {
public:
    /// How many in a hundred.
    struct Temper {
        int restlessness; ///< Of the frames have an event, and of the events are followed by another.
        int curiosity;    ///< Of the fingers land on a button or a row.
        int backKeys;     ///< Of the events are the back key.
    };

    Paws(Session& session, Dice& dice) : session_(session), dice_(dice) {}

    /// Call it before each frame.
    void fidget(const Temper& temper);
    /// Lifts some fingers and cancels the others.
    void letGo();

private:
    bool percent(int share) { return dice_.below(100) < share; }
    void act(const Temper& temper);
    void land(const Temper& temper);
    void slide(std::size_t finger);
    void leave(std::size_t finger);
    engine::Point chooseSpot(const Temper& temper);
    std::vector<const engine::Node*> findThingsToPress();

    struct Finger {
        engine::Input::Finger id;
        engine::Point location;
    };

    Session& session_;
    Dice& dice_;
    std::vector<Finger> fingers_;
    engine::Input::Finger nextId_ = 100;
};

} // namespace drive
