#pragma once

#include "drive/dice.h"

namespace kart {
class RaceWorld;
}

namespace drive {

/// Knocks the racers off their lines at random moments, with the bounce that another kart would give them.
/// A seed hardly changes a race by itself; with this, no two are alike.
class Shover {
public:
    explicit Shover(std::int64_t seed) : dice_(~seed) {}

    /// Call it once before each frame.
    void shove(const kart::RaceWorld& race, float dt);

private:
    Dice dice_;
};

} // namespace drive
