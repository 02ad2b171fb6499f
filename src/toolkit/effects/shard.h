#pragma once

#include "engine/render/vertex.h"

#include <array>

namespace kart {

/// A value in [center - spread, center + spread), in steps of 0.0001. A spread too small for one step
/// gives the centre, and draws no random number.
float randf(float center, float spread);

/// One triangular piece of a `ShatteredSprite`.
struct Shard {
    using Corners = std::array<engine::Vertex, 3>;

    /// Also puts the centre at their centroid.
    void setCorners(const Corners& newCorners);
    /// One frame of drifting and spinning.
    void advance();
    /// Cuts it from a corner to the middle of the opposite side, most often the longest. It becomes one
    /// half and answers the other, which moves as it does.
    Shard split();

    Corners corners;
    engine::Point center;
    /// Points a frame.
    engine::Point velocity;
    /// Radians a frame, counter-clockwise.
    float spin = 0;
};

} // namespace kart
