/*
 * Walks a car along its path since the last frame and lets the segments of one map act on it. At
 * each step the segments under its box are gathered, each reacts, and the walls that are left push
 * the car out; a wall in the way ends the walk. The segment lists start afresh at each step, while
 * `slopeSeen_` is reset once per walk and decides at its end whether the car leaves its slope.
 * Block edges come last, from the corrected place.
 */
#include "race/passes/segment_pass.h"

#include "race/karts/placement.h"
#include "race/karts/player.h"
#include "race/passes/car_on_map.h"
#include "race/passes/corner_rule.h"
#include "race/passes/segment_gathering.h"
#include "race/passes/sweep.h"
#include "race/race_world.h"
#include "race/world/course_tables.h"
#include "race/world/map_chain.h"
#include "race/world/tile_helpers.h"
#include "toolkit/lists.h"

using namespace engine;

namespace kart {
namespace {

/// A car reacts to its segments in this order, and to slopes last.
constexpr SegmentTableId gatheringOrder[] = {
    SegmentTableId::Collision, SegmentTableId::NoFall,       SegmentTableId::Goal,
    SegmentTableId::Aura,      SegmentTableId::Water,        SegmentTableId::Coaltar,
    SegmentTableId::Speed,     SegmentTableId::Needle,       SegmentTableId::Action,
    SegmentTableId::Bridge,    SegmentTableId::UpdateHeight, SegmentTableId::DeadFall,
};

// Equal height lets the car through: a wall of height 2 stops a car that reaches 1, but not one
// that reaches 2. With `isForce`, neither height nor slope matters.
bool blocks(const SegmentInfo* wall, const CarNode* car)
{
    return wall->isForce || (wall->height > car->getBlockHeightWithJump(car->tileSize) && !car->isSlope);
}

// The push points away from the wall, so a push to the right means a hit on the left. When both
// parts are set, x decides: (3, -3) gives Left, (0, -4) gives Bottom.
CollisionDirection sideHit(Point push)
{
    if (push.x != 0)
        return push.x > 0 ? CollisionDirection::Left : CollisionDirection::Right;
    return push.y > 0 ? CollisionDirection::Top : CollisionDirection::Bottom;
}

// `mapRect` moves along with the two nodes because `clampToMapEdges` reads it after the pushes. A
// push of zero is not reported to the car.
void pushOut(CarOnMap& visit, SegmentInfo* wall)
{
    const Point push = wall->playerCollisionValue;
    if (push == Point{})
        return;
    visit.car->collide(sideHit(push), wall);
    moveBy(visit.car->carShadow, push);
    moveBy(visit.car->carSprite, push);
    visit.mapRect.origin += push;
}

} // namespace

SegmentPass::SegmentPass(RaceWorld& world) : world_(world), blockEdges_(world)
{
    sweepTileCoords_.reserve(tilesUnderACar);
    collectedSegments_.reserve(segmentsUnderACar);
    excludedSegments_.reserve(segmentsUnderACar);
}

void SegmentPass::collideWithMap(CarOnMap& visit)
{
    CarNode* car = visit.car;
    if (!car->takesPart(CollisionPass::Segments))
        return;
    // Pushes are measured from this box, the body's present place, and not from the step under
    // test, so they can be added to the nodes as they are.
    visit.shadowBox = car->carShadow->getBoundingBox();
    if (isParkedObstacle(visit))
        return;

    visit.needsMapChecks = true;
    slopeSeen_ = false;
    const Node* parent = car->carShadow->getParent();
    const Point cameFrom = visit.map->convertToNodeSpace(parent->convertToWorldSpace(car->prevPosShadow));
    Sweep sweep = Sweep::of(visit, world_.isPlayer(car));
    do {
        locate(visit, sweep.box(), parent);
    } while (!collideAtStep(visit, cameFrom) && sweep.advance());

    if (!slopeSeen_)
        car->slopeOff();
    // Pushes and clamping may have moved the body. An obstacle that was put back exactly where it
    // had been counts as parked here and skips the block edges.
    visit.shadowBox = car->carShadow->getBoundingBox();
    if (!slopeSeen_ && !isParkedObstacle(visit))
        blockEdges_.collideWithBlockEdges(visit);
}

bool SegmentPass::isParkedObstacle(const CarOnMap& visit) const
{
    return visit.shadowBox.center() == visit.car->prevPosShadow && world_.isObstacleCar(visit.car);
}

// Walls push only in the second loop, after each segment has reacted and the corner rule has run
// on the whole list. By then a slope may have set `isSlope`, which opens walls without `isForce`
// in this same step.
bool SegmentPass::collideAtStep(CarOnMap& visit, Point cameFrom)
{
    gather(visit);
    excludedSegments_.clear();
    for (SegmentInfo* segment : collectedSegments_)
        react(visit, segment);
    applyCornerRule(collectedSegments_, cameFrom, excludedSegments_);

    bool wasPushed = false;
    for (SegmentInfo* segment : collectedSegments_) {
        if (!contains(excludedSegments_, segment) && blocks(segment, visit.car)) {
            pushOut(visit, segment);
            wasPushed = true;
        }
    }
    if (world_.isCreateMapWall())
        clampToMapEdges(visit);
    return wasPushed;
}

void SegmentPass::gather(const CarOnMap& visit)
{
    collectedSegments_.clear();
    const Quad footprint = visit.car->getCarQuadPoints(visit.mapRect, footprintHeightScale);
    collectTileCoordsInRect(visit.map, visit.mapRect, sweepTileCoords_);
    // The query only refers to `sweepTileCoords_`, so the list must not change until the slopes
    // are collected too.
    const SegmentQuery query{visit.map, visit.car, sweepTileCoords_, footprint};

    CourseTables& tables = world_.getCourseTables();
    const bool readsMarks = !world_.isPlayer(visit.car);
    for (const SegmentTableId id : gatheringOrder) {
        if (id != SegmentTableId::Action || readsMarks)
            collectCollideSegments(query, tables.segmentTable(id), collectedSegments_);
    }

    SegmentTable& slopes = tables.segmentTable(SegmentTableId::Slope);
    if (slopes.gridOf(visit.map)) {
        const SegmentQuery slopeQuery{visit.map, visit.car, sweepTileCoords_,
                                      quadForSlopes(visit, footprint)};
        collectCollideSegments(slopeQuery, slopes, collectedSegments_);
    }
    world_.onCollectCollideSegments(query, collectedSegments_);
}

// A climbing car gets a narrow quad, so that only its middle meets slopes. For a box of 40 by 20
// at (100, 50), it spans x from 110 to 130 and y from 50 to 60.
Quad SegmentPass::quadForSlopes(const CarOnMap& visit, const Quad& footprint) const
{
    const CarNode* car = visit.car;
    const Rect& box = visit.mapRect;
    const bool isClimbing = car->isSlope &&
                            car->getBlockHeightWithJump(car->tileSize) >= car->slopeStartHeight &&
                            car->carSprite->getRotation() == CarNode::slopeTilt;
    if (isClimbing) {
        // The lower half of the middle, each edge measured from the box's own corner.
        const float left = box.minX() + box.size.width / 4;
        const float right = box.minX() + box.size.width * 3 / 4;
        const float top = box.minY() + box.size.height / 2;
        return {{left, box.minY()}, {right, box.minY()}, {left, top}, {right, top}};
    }
    if (!world_.isPlayer(car))
        return footprint;

    Player* player = world_.getPlayer();
    // The flag must be down again after this one call, since `gather` asks the same method for the
    // ordinary footprint.
    player->isCollisionCheckForSlope = true;
    const Quad quad = player->getCarQuadPoints(box, footprintHeightScale);
    player->isCollisionCheckForSlope = false;
    return quad;
}

// Top and bottom hold on every map, but the sides only at the two ends of the chain, so that a car
// can cross from one map to the next. With a map height of 320 and a box reaching 326, the car
// moves down by 6.
void SegmentPass::clampToMapEdges(const CarOnMap& visit) const
{
    const Rect& box = visit.mapRect;
    Node* groundBody = visit.car->carShadow;
    if (box.minY() < 0)
        moveBy(groundBody, {0, -box.minY()});
    if (const float over = box.maxY() - mapPixelHeight(visit.map); over > 0) {
        moveBy(groundBody, {0, -over});
        moveBy(visit.car->carSprite, {0, -over});
    }

    const MapChain& chain = world_.getMapChain();
    if (visit.map == chain.getFirstMap() && box.minX() < 0)
        moveBy(groundBody, {-box.minX(), 0});
    if (const float over = box.maxX() - mapPixelWidth(visit.map); visit.map == chain.getLastMap() && over > 0)
        moveBy(groundBody, {-over, 0});
}

} // namespace kart
