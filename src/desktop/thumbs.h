#pragma once

#include "engine/input/input.h"

#include <optional>

namespace kart {
class RaceControls;
}

namespace desktop {

/// What a driver wants of the kart.
struct DriveIntent {
    int throttle = 0;   ///< 1 is forward, -1 backward.
    float steering = 0; ///< From -1, towards the near side of the road, to 1.
    bool jump = false;
    bool nitro = false;
};

/// Works the race's on-screen controls with fingers of its own, under either control scheme.
/// The game sees nothing but touches.
class Thumbs {
public:
    explicit Thumbs(engine::Input& input) : input_(input) {}

    /// Call it before each frame. While there are no controls to touch, every finger is lifted.
    void apply(const DriveIntent& intent);
    void liftAll();

private:
    struct Finger {
        engine::Input::Finger id;
        engine::Point location{};
    };

    void workStick(const kart::RaceControls& controls, const DriveIntent& intent);
    /// Puts the finger down, moves it or lifts it, so that it ends up at `location`.
    void put(Finger& finger, std::optional<engine::Point> location);

    engine::Input& input_;
    // Numbered apart from the mouse and from real fingers.
    Finger stick_{-11};
    Finger accelerator_{-12};
    Finger brake_{-13};
    Finger jump_{-14};
    Finger nitro_{-15};
};

} // namespace desktop
