/*
 * Finds the wall segments that a car's footprint touches and works out how far a wall pushes the
 * car back. `collectCollideSegments` takes candidates from the grid of the car's tiles and keeps
 * those that cross an edge of the footprint or lie within it. `getSegmentIntersect` then measures
 * the overlap for one wall by the way it faces. The small geometry helpers at the end serve other
 * passes as well.
 */
#include "race/passes/segment_gathering.h"

#include "race/karts/car_node.h"
#include "race/world/course_map.h"
#include "race/world/segment_table.h"
#include "toolkit/lists.h"

#include <cmath>

using namespace engine;

namespace kart {
namespace {

bool liesInside(const Quad& quad, const SegmentInfo* segment)
{
    const auto isBetween = [](float low, float value, float high) { return low < value && value < high; };
    const Point start = segment->startPoint;
    const Point end = segment->endPoint;
    // The start is held against the left side and the end against the right one, so the segment's
    // direction matters.
    if (!isBetween(quad.lowerLeft.y, start.y, quad.upperLeft.y) ||
        !isBetween(quad.lowerRight.y, end.y, quad.upperRight.y))
        return false;

    const Point left = intersectionPoint(quad.lowerLeft, quad.upperLeft, start, end);
    const Point right = intersectionPoint(quad.lowerRight, quad.upperRight, start, end);
    // A zero point stands for lines that do not meet. In an upright box from (10,10) to (50,40), a
    // segment from (20,20) to (30,25) extends to (10,15) and (50,35); both its ends lie between
    // those, so it is inside.
    const bool isParallelToASide = left == Point{} || right == Point{};
    return !isParallelToASide && isBetween(left.x, start.x, right.x) && isBetween(left.x, end.x, right.x);
}

std::optional<Point> touchingPoint(const Quad& quad, const SegmentInfo* segment)
{
    if (const std::optional<Point> crossing = edgeCrossing(quad, segment))
        return crossing;
    // A short wall can lie wholly inside without crossing an edge; its centre then serves as the
    // touching point.
    return liesInside(quad, segment) ? std::optional(segment->centerPoint) : std::nullopt;
}

bool appliesTo(const SegmentInfo* segment, const CarNode* car)
{
    return segment->isEnable && (!segment->targetCarName || *segment->targetCarName == car->getName());
}

/// In degrees.
float facingOf(const SegmentInfo* wall)
{
    if (wall->isFlip)
        return std::abs(wall->angle) + (wall->angle > 0 ? 90.0F : 180.0F);
    // An angle of 0 gives 360 here, never 0, and 180 when flipped. `getSegmentIntersect` compares
    // with exactly these values.
    return wall->angle >= 0 ? 360 - wall->angle : -wall->angle;
}

std::optional<Point> pushBy(float overlap, Point direction)
{
    // An overlap of 0 still gives a push, of no length; only a negative one means that the car is
    // clear of the wall.
    return overlap >= 0 ? std::optional(direction * overlap) : std::nullopt;
}

} // namespace

bool collectCollideSegments(const SegmentQuery& query, SegmentTable& table, FoundSegments& found,
                            bool storeCrossing)
{
    SegmentGrid* grid = table.gridOf(query.map);
    if (!grid)
        return false;

    const std::size_t countBefore = found.size();
    grid->forEachListOn(query.tiles, [&](const SegmentList& segments) {
        for (SegmentInfo* segment : segments) {
            // A segment can be listed on several tiles. Checking `found` keeps it single, and also
            // skips what an earlier call put there, so the answer tells only of new ones.
            if (!appliesTo(segment, query.car) || contains(found, segment))
                continue;
            const std::optional<Point> point = touchingPoint(query.quad, segment);
            if (!point)
                continue;
            // The point is stored in the shared segment and replaces the last one, so a caller
            // that only looks passes false.
            if (storeCrossing)
                segment->playerIntersectPoint = *point;
            found.push_back(segment);
            addOnce(query.car->collideSegments, segment);
        }
    });
    return found.size() > countBefore;
}

std::optional<Point> getSegmentIntersect(const CarNode* car, const Rect& shadowBox, const SegmentInfo* wall)
{
    const Point worldOrigin = car->carShadow->getParent()->convertToWorldSpace(shadowBox.origin);
    // Only the origin is converted; the size is used as it is.
    const Rect box{wall->map->convertToNodeSpace(worldOrigin), shadowBox.size};
    const Quad quad = car->getCarQuadPoints(box, footprintHeightScale);

    const float facing = facingOf(wall);
    // A wall at y 100 under a footprint whose lower edge is at 92 pushes it up by 8. With that
    // edge at 105 there is no push.
    if (facing == 360)
        return pushBy(wall->startPoint.y - quad.lowerLeft.y, {0, 1});
    if (facing == 180)
        return pushBy(quad.upperLeft.y - wall->startPoint.y, {0, -1});

    const float wallX =
        intersectionPoint(quad.upperLeft, quad.upperRight, wall->startPoint, wall->endPoint).x;
    // Two kinds of wall face 135: an unflipped one at -135 pushes right, a flipped one at 45
    // pushes left. The flip must be tested here, before the next case takes the rest.
    if (facing == 45 || facing == 315 || (facing == 135 && !wall->isFlip))
        return pushBy(wallX - quad.upperLeft.x, {1, 0});
    if (facing == 225 || facing == 135)
        return pushBy(quad.upperRight.x - wallX, {-1, 0});
    return std::nullopt;
}

std::optional<float> strictCrossing(Point a, Point b, const SegmentInfo* segment)
{
    // The share runs from `a` to `b`: a crossing at y 4 between (0,0) and (0,10) gives 0.4.
    // Meeting at an end of either line does not count.
    const std::optional<LineCrossing> lines = intersectLines(a, b, segment->startPoint, segment->endPoint);
    if (lines && lines->s > 0 && lines->s < 1 && lines->t > 0 && lines->t < 1)
        return lines->s;
    return std::nullopt;
}

std::optional<Point> edgeCrossing(const Quad& quad, const SegmentInfo* segment)
{
    // The first crossing wins, so a wall that cuts both sides is reported at the right one.
    const std::pair<Point, Point> edgesFromLast[] = {
        {quad.lowerRight, quad.upperRight},
        {quad.lowerLeft, quad.upperLeft},
        {quad.upperLeft, quad.upperRight},
        {quad.lowerLeft, quad.lowerRight},
    };
    for (const auto& [from, to] : edgesFromLast) {
        if (const std::optional<float> share = strictCrossing(from, to, segment))
            return from + (to - from) * *share;
    }
    return std::nullopt;
}

Point quadCenter(const Quad& quad)
{
    // The centre is where the diagonals cross, which also holds for a slanted footprint.
    return intersectionPoint(quad.lowerLeft, quad.upperRight, quad.upperLeft, quad.lowerRight);
}

Quad quadOfRect(const Rect& rect)
{
    // The corners go row by row, lower left, lower right, upper left, upper right, not round the
    // outline.
    return {rect.origin, {rect.maxX(), rect.minY()}, {rect.minX(), rect.maxY()}, {rect.maxX(), rect.maxY()}};
}

} // namespace kart
