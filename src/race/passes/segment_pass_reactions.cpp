/*
 * Decides what each gathered segment does to the car. `react` first offers the segment to the
 * course's hook; claimed segments and walls only get their push worked out, which `collideAtStep`
 * applies later. The others run through the surface, ground and mark reactions, each of which
 * picks its kinds by `segmentType`, and are then excluded from pushing. Much of this only sets
 * flags on the car or calls the world.
 */
#include "race/passes/segment_pass.h"

#include "race/karts/car_node.h"
#include "race/passes/car_on_map.h"
#include "race/passes/segment_gathering.h"
#include "race/race_world.h"
#include "race/world/course_map.h"
#include "save/player_status.h"

using namespace engine;

namespace kart {
namespace {

constexpr float secondsFromGoalToResult = 0.5F;
/// A slower car would not make the jump that a mark asks for.
constexpr float leastSpeedForJumpMark = 5;

/// The marks that tell a self-driving car what to do.
void obeyMark(CarNode* car, SegmentInfo* mark)
{
    // Reverse and Back marks count only for a car standing level at their own height: a mark at
    // height 2 does nothing to a car on a block of height 1.
    const bool isAtItsHeight = !car->isAir && !car->isSlope && mark->heightMark == car->blockHeight;
    switch (mark->segmentType) {
    case SegmentType::Jump:
        // A car that is too slow passes over the mark without effect, but is asked again at each
        // step that still finds the mark beneath it.
        if (car->speedLowPassed >= leastSpeedForJumpMark)
            car->jump();
        break;
    case SegmentType::NoJump:
        car->nojump();
        break;
    case SegmentType::Break:
        car->breakOn(mark);
        break;
    case SegmentType::Reverse:
        if (isAtItsHeight)
            car->reverse();
        break;
    case SegmentType::Back:
        if (isAtItsHeight)
            car->back(mark->backDistance);
        break;
    default:
        break;
    }
}

} // namespace

// A claimed segment of another kind is treated like a wall: it skips its usual reactions and is
// not excluded here, so it may block the car.
void SegmentPass::react(const CarOnMap& visit, SegmentInfo* segment)
{
    const bool isClaimed = world_.onCollideWithAnySegment(visit, segment, excludedSegments_);
    if (isClaimed || segment->segmentType == SegmentType::Collision) {
        if (const std::optional<Point> push = getSegmentIntersect(visit.car, visit.shadowBox, segment))
            segment->playerCollisionValue = *push;
        return;
    }

    // Each of these knows its own kinds, and passes over the others.
    reactToSurface(visit, segment);
    // Water, coaltar, speed, dead falls and bridges spare a car in the air, while the surfaces
    // above act on it even there.
    if (!visit.car->isAir)
        reactOnGround(visit.car, segment);
    if (!world_.isPlayer(visit.car))
        obeyMark(visit.car, segment);
    // Without this, a segment that is no wall could still pass the test in `blocks` and push the
    // car.
    excludedSegments_.push_back(segment);
}

void SegmentPass::reactToSurface(const CarOnMap& visit, SegmentInfo* segment)
{
    CarNode* car = visit.car;
    switch (segment->segmentType) {
    case SegmentType::NoFall:
        car->isNoFall = true;
        break;
    case SegmentType::UpdateHeight:
        car->fallFromBlock(segment->updateHeight, nullptr);
        break;
    case SegmentType::Goal:
        reachGoal(car);
        break;
    case SegmentType::Aura:
        car->aura(segment);
        break;
    case SegmentType::Needle:
        touchNeedle(visit, segment);
        break;
    case SegmentType::Slope:
        touchSlope(car, segment);
        break;
    default:
        break;
    }
}

void SegmentPass::reactOnGround(CarNode* car, SegmentInfo* segment)
{
    switch (segment->segmentType) {
    case SegmentType::Water:
        world_.water(car);
        break;
    case SegmentType::Coaltar:
        world_.coaltar(car);
        break;
    case SegmentType::Speed:
        car->speed(segment);
        break;
    case SegmentType::DeadFall:
        if (!car->isMuteki())
            car->isDeadFall = true;
        break;
    case SegmentType::Bridge:
        car->tremble();
        break;
    default:
        break;
    }
}

void SegmentPass::reachGoal(CarNode* car)
{
    car->isGoal = true;
    if (world_.isPlayer(car) && !PlayerStatus::getInstance()->isGoalReached)
        world_.goal(secondsFromGoalToResult);
}

void SegmentPass::touchNeedle(const CarOnMap& visit, const SegmentInfo* needle)
{
    const float needleLength = visit.map->getTileSize().height / 8;
    if (!visit.car->isMuteki() && visit.car->jumpHeight < needleLength)
        world_.crash(visit.car, visit.map->convertToWorldSpace(needle->playerIntersectPoint));
}

void SegmentPass::touchSlope(CarNode* car, SegmentInfo* slope)
{
    if (car->isFallFromSlope)
        return;
    // The car itself refuses a slope that starts above it.
    car->slope(slope);
    // Read back from the car, so that a refused slope does not count by itself. When no slope
    // counts, `collideWithMap` ends the slope state after the walk.
    slopeSeen_ = car->isSlope;
}

} // namespace kart
