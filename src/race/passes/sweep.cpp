/*
 * Turns a car's movement into a row of boxes, from its old place to its new one, and places such a
 * box in world and map space.
 */
#include "race/passes/sweep.h"

#include "race/karts/car_node.h"
#include "race/passes/car_on_map.h"
#include "race/world/course_map.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {
namespace {
/// Far more than any frame needs. Only an absurd leap is walked in longer steps.
constexpr float mostSteps = 1024;
} // namespace

// The step grows when the way is too long for the limit: 2048 at a step of 1 is walked in steps of
// 2. A step length that is not positive, or a distance that is not finite, leaves a single box at
// the end.
Sweep::Sweep(Point from, const Rect& box, float stepLength)
    : from_(from), end_(box), direction_(angleOf(box.center() - from)), heading_(unitVector(direction_)),
      distance_(distance(from, box.center())), stepLength_(std::max(stepLength, distance_ / mostSteps))
{
    const bool canBeWalked = stepLength > 0 && std::isfinite(distance_);
    if (!canBeWalked)
        distance_ = 0;
}

// Half the shorter side is one step: 16 for the player on tiles of 32 by 32, and 20 for another
// car whose box is 60 by 40.
Sweep Sweep::of(const CarOnMap& visit, bool isPlayer)
{
    const Rect box = visit.car->carShadow->getBoundingBox();
    const Size unit = isPlayer ? visit.map->getTileSize() : box.size;
    return {visit.car->prevPosShadow, box, std::min(unit.width, unit.height) / 2};
}

// The last step may overshoot, so it takes the end itself: a way of 40 in steps of 16 gives 0, 16,
// 32 and then 40, not 48.
Rect Sweep::box() const
{
    const Point center = isLastStep() ? end_.center() : from_ + heading_ * travelled_;
    return {center - end_.size.center(), end_.size};
}

bool Sweep::advance()
{
    if (isLastStep())
        return false;
    travelled_ += stepLength_;
    return true;
}

void locate(CarOnMap& visit, const Rect& box, const Node* parent)
{
    visit.worldRect = {parent->convertToWorldSpace(box.origin), box.size};
    visit.mapRect = {visit.map->convertToNodeSpace(visit.worldRect.origin), box.size};
}

} // namespace kart
