#include "race/passes/block_edge_pass.h"

#include "race/karts/car_node.h"
#include "race/passes/car_on_map.h"
#include "race/passes/segment_gathering.h"
#include "race/passes/sweep.h"
#include "race/race_world.h"
#include "race/world/course_map.h"
#include "race/world/course_tables.h"
#include "race/world/tile_helpers.h"
#include "toolkit/p_scale_util.h"

#include <cmath>

using namespace engine;

namespace kart {
namespace {

/// A block's near and leading edges are flipped, so leaving it over one of those is going down or left.
bool movesOutward(const SegmentInfo* edge, float moveAngle)
{
    if (edge->angle == 0)
        return edge->isFlip ? moveAngle > -180 && moveAngle < 0 : moveAngle > 0 && moveAngle < 180;
    return edge->isFlip ? std::abs(moveAngle) > 90 : std::abs(moveAngle) < 90;
}

bool climbsOver(const SegmentInfo* edge, const CarOnMap& visit, float moveAngle)
{
    const CarNode* car = visit.car;
    const bool hasOutside = edge->angle == 0 || std::abs(edge->angle) == 45;
    if ((hasOutside && movesOutward(edge, moveAngle)) || !car->isPositionUpdated || car->isRizeup)
        return false;

    const float step = visit.map->getTileSize().height;
    const float allowance = car->isJump ? ys(10) : 0;
    const float blockTop =
        edge->floatHeigth > 0 ? edge->floatHeigth : static_cast<float>(edge->height) * step - allowance;
    return car->jumpHeight + static_cast<float>(edge->bottom) * step > blockTop;
}

/// Whether enough of the car is past the edge, measured along a line through its middle.
bool hangsOver(const SegmentInfo* edge, const Quad& quad)
{
    const auto shareAlong = [edge](Point from, Point to) -> std::optional<double> {
        const auto crossing = intersectLines(from, to, edge->startPoint, edge->endPoint);
        return crossing ? std::optional<double>(crossing->s) : std::nullopt;
    };

    if (edge->angle == 0) {
        // From the middle of the bottom edge to the middle of the top edge, each from its left corner.
        const Point bottom{quad.lowerLeft.x + (quad.lowerRight.x - quad.lowerLeft.x) / 2, quad.lowerLeft.y};
        const Point top{quad.upperLeft.x + (quad.upperRight.x - quad.upperLeft.x) / 2, quad.upperLeft.y};
        const auto s = shareAlong(bottom, top);
        return s && (edge->isFlip ? *s > 0.7 && *s < 1 : *s > 0 && *s < 0.3);
    }
    const Point halfWayUp{0, (quad.upperLeft.y - quad.lowerLeft.y) / 2};
    const auto s = shareAlong(quad.lowerLeft + halfWayUp, quad.lowerRight + halfWayUp);
    return s && (edge->isFlip ? *s > 0.6 && *s < 1 : *s < 0);
}

} // namespace

BlockEdgePass::BlockEdgePass(RaceWorld& world) : world_(world)
{
    sweepTileCoords_.reserve(tilesUnderACar);
    collectedFallSegments_.reserve(segmentsUnderACar);
    collectedSegments_.reserve(segmentsUnderACar);
}

void BlockEdgePass::collideWithBlockEdges(CarOnMap& visit)
{
    Sweep sweep = Sweep::of(visit, world_.isPlayer(visit.car));
    const float moveAngle = toDegrees(sweep.direction());
    do {
        locate(visit, sweep.box(), visit.car->carSprite->getParent());
    } while (!judgeEdges(visit, gather(visit), moveAngle) && sweep.advance());
}

Quad BlockEdgePass::gather(const CarOnMap& visit)
{
    CarNode* car = visit.car;
    SegmentTable& edges = world_.getCourseTables().segmentTable(SegmentTableId::Fall);
    collectTileCoordsInRect(visit.map, visit.mapRect, sweepTileCoords_);
    const SegmentQuery query{visit.map, car, sweepTileCoords_,
                             car->getCarQuadPoints(visit.mapRect, footprintHeightScale)};

    // These are not judged, but the courses look for them among the segments that the car has touched.
    collectedFallSegments_.clear();
    collectCollideSegments(query, edges, collectedFallSegments_);

    SegmentQuery raised = query;
    raised.quad.upperLeft.y += car->jumpHeight;
    raised.quad.upperRight.y += car->jumpHeight;
    collectedSegments_.clear();
    collectCollideSegments(raised, edges, collectedSegments_);
    world_.onCollectCollideSegmentsForFall(query, collectedSegments_);
    return raised.quad;
}

bool BlockEdgePass::judgeEdges(const CarOnMap& visit, const Quad& raised, float moveAngle)
{
    CarNode* car = visit.car;
    // On a corner, or where two blocks meet, the car is still held up.
    const bool mayDrop = collectedSegments_.size() == 1 && !car->isSlope && !car->isNoFall;

    for (SegmentInfo* edge : collectedSegments_) {
        if (edge == car->segmentOnTheBlock || edge == car->segmentFallFromBlock)
            continue;
        if (edge->height > car->blockHeight) {
            if (climbsOver(edge, visit, moveAngle)) {
                car->onTheBlock(edge->height, edge);
                world_.onTheBlock(edge, car);
                return true;
            }
        } else if (mayDrop && movesOutward(edge, moveAngle) && hangsOver(edge, raised)) {
            car->fallFromBlock(edge->height, edge);
            return true;
        }
    }
    return false;
}

} // namespace kart
