#pragma once

#include "engine/core/geometry.h"

namespace engine {
class Node;
}

namespace kart {

struct CarOnMap;

/// Walks the path that a car has covered since the last frame in small steps, so that a fast one misses
/// nothing thin. The first step is at the old place and the last at the new. Every walk ends, whatever
/// the numbers.
class Sweep {
public:
    /// `box` is where the walk ends; `from` is its centre at the start.
    Sweep(engine::Point from, const engine::Rect& box, float stepLength);
    /// The path of the car's ground body. The player takes shorter steps than the others.
    static Sweep of(const CarOnMap& visit, bool isPlayer);

    /// The box at this step.
    engine::Rect box() const;
    /// Of travel, in radians.
    float direction() const { return direction_; }
    /// Goes on to the next step. False when this one was the last.
    bool advance();

private:
    bool isLastStep() const { return travelled_ >= distance_; }

    engine::Point from_;
    engine::Rect end_;
    float direction_;
    engine::Point heading_;
    float distance_;
    float stepLength_;
    float travelled_ = 0;
};

/// Sets the visit's `worldRect` and `mapRect` from a box in the space of `parent`.
void locate(CarOnMap& visit, const engine::Rect& box, const engine::Node* parent);

} // namespace kart
