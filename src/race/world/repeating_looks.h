#pragma once

#include "engine/actions/action.h"
#include "engine/render/sprite.h"

#include <vector>

namespace kart {

class CourseMap;
class MapChain;

/// Pictures that loop for as long as the course is on the stage and rule nothing: the frames of a flame,
/// the blinking of an arrow.
///
/// Each loop is worked out from the time since it began, and only on the maps at the screen and their
/// neighbours, so that those far away cost nothing. A map that comes into view shows the very picture that
/// it would have shown had it been watched all along. The time runs by the stage's clock, and stops while
/// the race is paused, as actions do.
class RepeatingLooks : public engine::Node {
public:
    static RepeatingLooks* create(const MapChain& chain) { return engine::make<RepeatingLooks>(chain); }

    explicit RepeatingLooks(const MapChain& chain);

    /// Plays `round` on the sprite over and over from now on, in place of any loop that the sprite had.
    /// The sprite stands on the map, or overhangs it by less than a map.
    void loop(const CourseMap* map, engine::Sprite* sprite, engine::FiniteAction* round);
    /// Shows the present picture of each loop on the maps at the screen and beside them.
    void showNearScreen();

    void onEnter() override;
    void update(float dt) override;

private:
    struct Loop {
        engine::Ref<engine::Sprite> sprite;
        engine::Ref<engine::FiniteAction> round;
        double begins;
    };

    void show(Loop& loop) const;

    const MapChain& chain_;
    /// By the index of the map.
    std::vector<std::vector<Loop>> loopsByMap_;
    /// Seconds since the course came on the stage, which a float would count too coarsely within an hour.
    double now_ = 0;
};

} // namespace kart
