/*
 * Tests one moved car against the cars in the frame and handles each contact. A pair passes from
 * cheap refusals (other maps, already tested, may not touch) to a crossing of the two footprints.
 * Then the world may claim the contact; otherwise the cars bounce if both agree, and both are told
 * of it. The lists of checked cars on the cars themselves keep a pair from being handled again
 * when the other car's turn comes.
 */
#include "race/passes/car_pass.h"

#include "app/sound.h"
#include "race/karts/placement.h"
#include "race/karts/player.h"
#include "race/passes/car_bounce.h"
#include "race/passes/segment_gathering.h"
#include "race/race_world.h"
#include "race/world/screen_area.h"
#include "toolkit/lists.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

using namespace engine;

namespace kart {
namespace {

// Both lists must be asked, because an entry can be one-sided: a tender that is hit adds the other
// car to its locomotive's list alone.
bool wereTested(const CarNode* a, const CarNode* b)
{
    return contains(a->collisionCheckedCars, b) || contains(b->collisionCheckedCars, a);
}

bool isTangible(const CarNode* car)
{
    return !car->isDead && !car->isFallFromMap && !car->isInVisibleOverAll && car->isCollidable;
}

bool passThroughEachOther(const RaceWorld& world, const CarNode* a, const CarNode* b)
{
    // The type must be exactly the same: an `SLFlip` and an `SLNormal` are different here,
    // although one derives from the other.
    return world.isThroughCollisionCars(a, b) || a->isThroughCollisionCars(b) ||
           b->isThroughCollisionCars(a) ||
           ((a->isSkipSameType() || b->isSkipSameType()) && typeid(*a) == typeid(*b));
}

bool isOneFarAboveTheOther(const CarNode* a, const CarNode* b)
{
    // With sprites 40 and 60 high, a car 70 above the other clears it, and one 55 above does not.
    const float tallest =
        std::max(a->getSpriteTextureRect().size.height, b->getSpriteTextureRect().size.height);
    return (a->isAir || b->isAir) && std::abs(a->jumpHeight - b->jumpHeight) > tallest;
}

bool mayTouch(const RaceWorld& world, const CarNode* a, const CarNode* b)
{
    if (passThroughEachOther(world, a, b) || !b->takesPart(CollisionPass::Cars))
        return false;
    // These refusals depend on which car is being tested: one still racing ignores one that has
    // finished, while the reverse order is let through.
    if ((!a->isGoal && b->isGoal) || (a->isFramein && !b->isFramein))
        return false;
    return isTangible(a) && isTangible(b) && !isOneFarAboveTheOther(a, b);
}

/// The car as if its ground body were centred on a point of its parent.
CarOutline outlineAt(const RaceWorld& world, CarNode* car, Point center)
{
    const Size size = car->carShadow->getBoundingBox().size;
    // The ground body keeps its present size and only its place is changed, so the same code
    // serves the last frame's position and the current one.
    const Rect box = worldBoxOf(car->carShadow, {center - size.center(), size});
    const Quad quad = car->getCarQuadPoints(zoomed(box, world.getScalableNode()), footprintHeightScale);
    return {car, quad, quadCenter(quad), std::max(size.width, size.height)};
}

std::optional<Point> firstCrossing(const Quad& a, const Quad& b)
{
    struct Line {
        Point Quad::*from;
        Point Quad::*to;
    };
    constexpr Line bottom{&Quad::lowerLeft, &Quad::lowerRight};
    constexpr Line top{&Quad::upperLeft, &Quad::upperRight};
    constexpr Line left{&Quad::lowerLeft, &Quad::upperLeft};
    constexpr Line right{&Quad::lowerRight, &Quad::upperRight};
    constexpr Line rising{&Quad::lowerLeft, &Quad::upperRight};
    constexpr Line falling{&Quad::upperLeft, &Quad::lowerRight};
    constexpr std::pair<Line, Line> tests[] = {
        {bottom, left}, {bottom, right}, {top, left}, {top, right},  {right, bottom},
        {right, top},   {left, bottom},  {left, top}, {rising, top}, {falling, top},
    };

    for (const auto& [ofA, ofB] : tests) {
        // `s` is the share along the line of `a`, `t` along that of `b`; outside 0 to 1 the
        // crossing lies beyond an edge's end. With `a` from 0 to 10 on both axes and `b` from 6 to
        // 16, the top of `a` meets the left of `b` at `s` 0.6 and `t` 0.4, which gives the point
        // (6, 10). The order of the tests decides which crossing is answered when there are
        // several.
        const auto lines = intersectLines(a.*ofA.from, a.*ofA.to, b.*ofB.from, b.*ofB.to);
        if (lines && lines->s >= 0 && lines->s <= 1 && lines->t >= 0 && lines->t <= 1)
            return a.*ofA.from + (a.*ofA.to - a.*ofA.from) * lines->s;
    }
    return std::nullopt;
}

/// Footprints say nothing about a car in the air.
bool bodiesOverlap(const CarNode* a, const CarNode* b)
{
    constexpr Rect middle{0, 0.1F, 1, 0.8F};
    return partOf(a->carSprite->getBoundingBox(), middle)
        .intersects(partOf(b->carSprite->getBoundingBox(), middle));
}

std::optional<Point> findContact(const CarOutline& a, const CarOutline& b)
{
    // A cheap way out before the ten line tests. With reaches of 60 and 100, centres 100 or more
    // apart cannot touch.
    if (distance(a.center, b.center) >= std::max(a.reach, b.reach))
        return std::nullopt;
    const std::optional<Point> contact = firstCrossing(a.quad, b.quad);
    if (contact && (a.car->isAir || b.car->isAir) && !bodiesOverlap(a.car, b.car))
        return std::nullopt;
    return contact;
}

bool mayBounce(const CarNode* a, const CarNode* b)
{
    return a->isBounceEnable() && b->isBounceEnable() && a->isBounceEnableWithTarget(b) &&
           b->isBounceEnableWithTarget(a);
}

void playBump(const RaceWorld& world, const CarNode* a, const CarNode* b)
{
    // Without a player the race counts as unfinished, and the bump is heard.
    const bool hasPlayerFinished = world.getPlayer() && world.getPlayer()->isGoal;
    if ((a->isFrameinReal || b->isFrameinReal) && !hasPlayerFinished)
        Sound::getInstance()->effect(EffectName::Bump);
}

} // namespace

void collideWithOtherCars(RaceWorld& world, CarNode* car, float dt)
{
    if (!car->takesPart(CollisionPass::Cars) || !car->isPositionUpdated)
        return;

    // It is tested where it was at the end of the last frame, against the others where they are now.
    const CarOutline own = outlineAt(world, car, car->prevPosShadow);
    // One that is left out of the frame is on none of this car's maps.
    for (CarNode* other : world.getCarsInFrame()) {
        // Cars on other maps are not even noted, which keeps the lists short on a long course.
        if (other == car || !isCurrentMapIsSame(car, other) || wereTested(car, other))
            continue;
        // Noted before `mayTouch` is asked, so a refused pair is not tried again from the other
        // side.
        car->collisionCheckedCars.push_back(other);
        other->collisionCheckedCars.push_back(car);
        if (!mayTouch(world, car, other))
            continue;

        const CarOutline theirs = outlineAt(world, other, other->carShadow->getBoundingBox().center());
        std::optional<Point> contact = findContact(own, theirs);
        // The world is asked only about a real contact. When it answers true, the pair gets no
        // bounce and neither car is told.
        if (!contact || world.onCollideCarAndCar(car, other))
            continue;
        if (mayBounce(car, other)) {
            // Lifts the contact from the footprint to the height of the car. The handlers below
            // get the lifted point too.
            contact->y += car->jumpHeight;
            bounceApart(own, theirs, *contact);
            playBump(world, car, other);
        }
        car->onCollideWithOtherCar(other, *contact);
        other->onCollideWithOtherCar(car, *contact);
        // Comes after the bounce and the handlers, so that what they have set on the cars is in
        // place.
        car->applyCollisionValue(dt);
        other->applyCollisionValue(dt);
    }
}

// A car that stands on no map shares none, and so collides with no other car.
bool isCurrentMapIsSame(const CarNode* a, const CarNode* b)
{
    return std::any_of(a->currentMapAry.begin(), a->currentMapAry.end(),
                       [b](const CourseMap* map) { return contains(b->currentMapAry, map); });
}

} // namespace kart
