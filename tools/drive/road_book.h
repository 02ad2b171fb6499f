#pragma once

#include "engine/core/geometry.h"

#include <vector>

namespace kart {
class RaceWorld;
}

namespace drive {

/// What a player who has learnt a course knows of it: a racing line, and where on it to jump.
/// Both are the first rival's. Places are in the course's own space, which the camera does not move.
class RoadBook {
public:
    explicit RoadBook(const kart::RaceWorld& race);

    /// The height of the line at that x.
    float lineAt(float x) const;
    /// The same for the route that keeps to the middle of the road.
    float middleAt(float x) const;
    /// Whether a kart's footprint lies on a jump mark.
    bool isOnJumpMark(const engine::Rect& footprint) const;
    /// Whether the line runs nearly level between the two, with nothing to jump.
    bool isClearBetween(float fromX, float toX) const;

private:
    struct Mark {
        engine::Point low;
        engine::Point high;
    };

    std::vector<engine::Point> line_;
    std::vector<engine::Point> middle_;
    std::vector<Mark> jumpMarks_;
};

} // namespace drive
