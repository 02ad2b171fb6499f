/*
 * Picks out, among the walls a kart touches, those to ignore at a corner. Each pair of collision
 * walls is tested for a shared end, seen as two arms leading away from it, and judged by the arms'
 * directions and the side the kart came from. The result goes only into `excluded`; the walls
 * themselves stay unchanged.
 */
#include "race/passes/corner_rule.h"

#include "race/world/segment_builder.h"
#include "race/world/tile_helpers.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {
namespace {

/// A wall seen from the corner.
struct Arm {
    Point sharedEnd;
    Point farEnd;

    float direction() const { return allowAngleRange(toDegrees(angleOf(farEnd - sharedEnd))); }
};

std::optional<std::pair<Arm, Arm>> findCorner(const SegmentInfo* a, const SegmentInfo* b)
{
    // Either end of a wall may lie at the corner, so all four pairings are tried and the first
    // near match wins.
    for (const Arm& armA : {Arm{a->startPoint, a->endPoint}, Arm{a->endPoint, a->startPoint}}) {
        for (const Arm& armB : {Arm{b->startPoint, b->endPoint}, Arm{b->endPoint, b->startPoint}}) {
            if (isNearPoint(armA.sharedEnd, armB.sharedEnd))
                return std::pair(armA, armB);
        }
    }
    return std::nullopt;
}

/// All in degrees, seen from the corner.
bool needsOnlyOneWall(float directionA, float directionB, float approach)
{
    const auto isCorner = [&](float lower, float higher) {
        // The match is exact and ignores which wall is which. Any pair of directions not named
        // below ends as false, and both walls keep pushing.
        return std::min(directionA, directionB) == lower && std::max(directionA, directionB) == higher;
    };
    // For example, an approach of 90 keeps both walls here, while one of -90 drops one.
    if (isCorner(0, 45))
        return !(approach >= 0 && approach < 135);
    if (isCorner(-45, 0))
        return !(approach > -135 && approach < 0);
    if (isCorner(-45, 180))
        return !(approach >= -180 && approach < -45);
    if (isCorner(135, 180))
        return !(approach > 135);
    return isCorner(0, 135);
}

float pushOf(const SegmentInfo* wall)
{
    return std::abs(wall->playerCollisionValue.x) + std::abs(wall->playerCollisionValue.y);
}

} // namespace

void applyCornerRule(const FoundSegments& touched, Point cameFrom, FoundSegments& excluded)
{
    // Each pair comes up in both orders, so the same wall can enter `excluded` twice.
    for (SegmentInfo* a : touched) {
        for (SegmentInfo* b : touched) {
            if (a == b || a->segmentType != SegmentType::Collision ||
                b->segmentType != SegmentType::Collision)
                continue;
            const auto corner = findCorner(a, b);
            if (!corner)
                continue;
            const auto& [armA, armB] = *corner;
            const float approach = toDegrees(angleOf(cameFrom - armA.sharedEnd));
            if (needsOnlyOneWall(armA.direction(), armB.direction(), approach))
                excluded.push_back(pushOf(a) > pushOf(b) ? a : b);
        }
    }
}

} // namespace kart
