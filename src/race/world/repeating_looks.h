#pragma once

#include "engine/actions/composite_actions.h"
#include "engine/render/sprite.h"

#include <cstdint>
#include <vector>

namespace kart {

class CourseMap;
class MapChain;

/// Pictures that loop for as long as the course is on the stage and rule nothing: the frames of a flame,
/// the blinking of an arrow.
///
/// The loops that begin together and last alike share one clock: the endless repeat of a wait as long as
/// their round, which the stage steps as it would have stepped each of them, and which a pause stops as it
/// would have stopped them. A loop is shown only on the maps at the screen and their neighbours, so those
/// far away cost nothing: it rewinds its round and steps it once to where the clock stands, and so shows
/// the very picture that it would have shown had it run all along, from its first frame on.
class RepeatingLooks : public engine::Node {
public:
    static RepeatingLooks* create(const MapChain& chain) { return engine::make<RepeatingLooks>(chain); }

    explicit RepeatingLooks(const MapChain& chain);

    /// Plays `round` on the sprite over and over from now on, in place of any loop that the sprite had. Until
    /// the next round of actions, the sprite keeps the picture that it has. It stands on the map, or
    /// overhangs it by less than a map.
    void loop(const CourseMap* map, engine::Sprite* sprite, engine::IntervalAction* round);
    /// Shows the present picture of each loop on the maps at the screen and beside them.
    void showNearScreen();

    void onEnter() override;
    void update(float dt) override;

private:
    class Clock;

    struct Loop {
        engine::Ref<engine::Sprite> sprite;
        engine::Ref<engine::IntervalAction> round;
        Clock* clock;
        /// The step of its clock that it shows.
        std::uint64_t shownAtStep;
    };

    Clock* clockFor(float duration);
    void show(Loop& loop) const;

    const MapChain& chain_;
    /// By the index of the map.
    std::vector<std::vector<Loop>> loopsByMap_;
    /// The running clocks, of which those that no loop follows any more are stopped and dropped.
    std::vector<engine::Ref<Clock>> clocks_;
};

} // namespace kart
