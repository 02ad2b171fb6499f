#pragma once

#include "engine/core/geometry.h"

#include <vector>

namespace kart {

/// A point that runs along a polyline from its first corner to its last and back, for ever.
/// On a line without length it stays put.
class SparkWalk {
public:
    /// There must be a point. `startShare` is how much of the line's length is walked at once.
    SparkWalk(std::vector<engine::Point> linePoints, float startShare);

    const std::vector<engine::Point>& getLinePoints() const { return linePoints_; }
    engine::Point getPosition() const { return sparkPosition_; }
    /// Walks on, round as many corners and ends as that takes, and answers where it arrives.
    engine::Point getNextPoint(float way);

private:
    void takeNextLeg();

    std::vector<engine::Point> linePoints_;
    float length_ = 0;
    engine::Point sparkPosition_;
    std::size_t fromIndex_ = 0;
    std::size_t toIndex_ = 1;
};

} // namespace kart
