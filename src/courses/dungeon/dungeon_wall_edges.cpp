// The edges of a growing wall: building them, and moving them as it grows.

#include "courses/dungeon/dungeon_wall.h"

#include "race/world/course_map.h"
#include "race/world/map_objects.h"

#include <cmath>

using namespace engine;

namespace kart {
namespace {

// Height given to the pillar's and the platform's back wall alike, in place of the one that
// createBackWall sets.
constexpr unsigned backWallHeight = 99;
constexpr float pillarSteps = 2;

} // namespace

std::vector<RidingBlock::Outline> DungeonWall::createOutlines()
{
    const auto isNamed = [this](std::string_view tag) { return nameContains(getGroupName(), tag); };
    // Set before any outline is built, because createPillar and createPlatform both read it. A
    // "wall1" leaves it false without looking the property up.
    isNoWall_ = (isNamed("wall2") || isNamed("wall3")) && lookUp("noWall").asBool();

    std::vector<Outline> outlines;
    if (isNamed("wall1") || isNamed("wall2"))
        outlines.push_back(createPillar());
    if (isNamed("wall3"))
        outlines.push_back(createPlatform());
    // The copies are stored in the order of the edge list. raiseTop pairs the two by index, so
    // that list must not be reordered or shortened afterwards.
    for (const SegmentInfo* edge : getSegmentInfoArray())
        segmentCopies_.push_back({edge->startPoint, edge->endPoint});
    return outlines;
}

RidingBlock::Outline DungeonWall::createPillar()
{
    Outline outline = createOutline(Shape::Pillar);
    if (nameContains(getGroupName(), "wall2") && !isNoWall_)
        adopt(outline.walls.emplace_back(createTallBackWall(Shape::Pillar)));
    return outline;
}

/// A platform's back wall is not among its own edges: it stays behind the karts on top, wherever that is.
RidingBlock::Outline DungeonWall::createPlatform()
{
    Outline outline = createOutline(Shape::Platform);
    if (!isNoWall_)
        outline.walls.emplace_back(createTallBackWall(Shape::Platform));
    return outline;
}

SegmentInfo* DungeonWall::createTallBackWall(Shape shape) const
{
    SegmentInfo* wall = createBackWall(shape);
    wall->height = backWallHeight;
    return wall;
}

/// The slanted edges reach out from the far side, and the near edges span their ends.
void DungeonWall::slideEdges(float share)
{
    // Filled by the first loop and read by the second: one line for Collision edges, one for the
    // other types.
    Line nearFoot;
    Line nearTop;
    const auto nearEdgeLike = [&](const SegmentInfo* edge) -> Line& {
        return edge->segmentType == SegmentType::Collision ? nearFoot : nearTop;
    };

    for (SegmentInfo* edge : getSegmentInfoArray()) {
        if (std::abs(edge->angle) != 45)
            continue;
        // Measured from the fixed start and the full distance, not from the last end, so repeated
        // calls do not add up. With a distance of 200 and a share of 0.25 the edge is 50 long.
        edge->endPoint = edge->startPoint + unitVector(edge->radian) * (edge->distance * share);
        Line& nearEdge = nearEdgeLike(edge);
        (edge->isFlip ? nearEdge.start : nearEdge.end) = edge->endPoint;
    }
    // Needs a pass of its own, since a near edge may stand in the list before the slanted edges
    // whose ends it joins.
    for (SegmentInfo* edge : getSegmentInfoArray()) {
        if (edge->angle == 0 && edge->isFlip) {
            edge->startPoint = nearEdgeLike(edge).start;
            edge->endPoint = nearEdgeLike(edge).end;
        }
    }
}

void DungeonWall::raiseTop(float share)
{
    // With tiles 100 high, a share of 0.25 sinks the top by 2 * 100 * 0.75 = 150, and a share of 1
    // by nothing.
    const Point sunk{0, pillarSteps * getMap()->getTileSize().height * (1 - share)};
    for (std::size_t index = 0; index < segmentCopies_.size(); ++index) {
        SegmentInfo* edge = getSegmentInfoArray()[index];
        if (edge->segmentType == SegmentType::Fall) {
            edge->startPoint = segmentCopies_[index].start - sunk;
            edge->endPoint = segmentCopies_[index].end - sunk;
        }
    }
}

} // namespace kart
