/*
 * Works out what two touching cars do to each other. Each car's blow is made from its own speed
 * and its surplus of weight, and is then given to the other car. Apart from that throw, the
 * lighter car's box is pushed out of the heavier's, by a distance stored on the car as its
 * intersection. A car whose position is rocked is not thrown and counts as the heavier.
 */
#include "race/passes/car_bounce.h"

#include "race/karts/car_node.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {
namespace {

constexpr float bounceSeconds = 0.5F;

/// What one car does to the other.
struct Blow {
    Point velocity;
    float angle; ///< degrees, from the striking car to the struck
};

Blow blowOf(const CarOutline& striking, const CarOutline& struck)
{
    const CarNode* car = striking.car;
    // A lighter striker gets 0, not a negative surplus. With weights 3 and 1 and a speed of 5, the
    // heavier's sideways factor is 0.5 + 2 = 2.5, the lighter's 0.5.
    const float surplus = std::max(car->powerStatic.weight - struck.car->powerStatic.weight, 0.0F);
    Point velocity = car->getBounceVelocityForCars();
    velocity.x *= std::abs(car->speedLowPassed) / 10 + surplus;
    velocity.y = static_cast<float>(velocity.y * (std::abs(car->moveVelocity.y) + 1.0 + surplus));
    return {velocity, toDegrees(angleOf(struck.center - striking.center))};
}

bool isHeavier(const CarNode* car, const CarNode* other)
{
    if (car->isPositionRocked() != other->isPositionRocked())
        return car->isPositionRocked();
    return car->powerStatic.weight > other->powerStatic.weight;
}

Rect boxOf(const Quad& quad)
{
    return {quad.lowerLeft, {quad.lowerRight.x - quad.lowerLeft.x, quad.upperLeft.y - quad.lowerLeft.y}};
}

/// A box seen along one axis.
struct Span {
    float min;
    float max;
    float size;
    float middle;
};

Span alongX(const Rect& box)
{
    return {box.minX(), box.maxX(), box.size.width, box.midX()};
}

Span alongY(const Rect& box)
{
    return {box.minY(), box.maxY(), box.size.height, box.midY()};
}

/// How far the lighter must move along one axis to leave the heavier, which it overlaps. Where one
/// holds the other, that one's own size is the answer, as it stands.
float pushAlong(Span light, Span heavy)
{
    // A light span of 0 to 10 against a heavy one of 8 to 20 overlaps by 2 and is pushed by -2.
    // One of 15 to 25 overlaps by 5 and is pushed by +5.
    float overlap = 0;
    if (light.max >= heavy.min && light.min <= heavy.min && light.max <= heavy.max)
        overlap = light.max - heavy.min;
    else if (heavy.max >= light.min && heavy.min <= light.min && heavy.max <= light.max)
        overlap = heavy.max - light.min;
    else if (heavy.min >= light.min && light.max >= heavy.max)
        overlap = heavy.size;
    else if (light.min >= heavy.min && heavy.max >= light.max)
        overlap = light.size;
    return heavy.middle > light.min ? -overlap : overlap;
}

} // namespace

void pushOut(CarNode* car, const Rect& light, const Rect& heavy)
{
    if (!light.intersects(heavy))
        return;
    const Point push{pushAlong(alongX(light), alongX(heavy)), pushAlong(alongY(light), alongY(heavy))};

    // Equal ways go to x. When the x push is no greater than the stored one, y is not tried
    // instead.
    if (std::abs(push.x) <= std::abs(push.y)) {
        if (std::abs(push.x) > std::abs(car->collisionIntercectionX))
            car->setCollisionIntercectionX(push.x);
    } else if (std::abs(push.y) > std::abs(car->collisionIntercectionY)) {
        car->setCollisionIntercectionY(push.y);
    }
}

void bounceApart(const CarOutline& a, const CarOutline& b, Point contact)
{
    // Both blows are taken before either car is bounced, so neither depends on what the other
    // bounce changes.
    Blow ofA = blowOf(a, b);
    Blow ofB = blowOf(b, a);
    const bool isAHeavier = isHeavier(a.car, b.car);
    const CarOutline& heavier = isAHeavier ? a : b;
    const CarOutline& lighter = isAHeavier ? b : a;
    heavier.car->forceUpdateBounceParameters(lighter.car, (isAHeavier ? ofA : ofB).angle);

    if (!a.car->isPositionRocked()) {
        a.car->bounce(ofB.velocity, ofB.angle, b.car, bounceSeconds);
        a.car->bounceEmitter(contact);
    }
    if (!b.car->isPositionRocked())
        b.car->bounce(ofA.velocity, ofA.angle, a.car, bounceSeconds);
    heavier.car->isWeightBounce = false;
    pushOut(lighter.car, boxOf(lighter.quad), boxOf(heavier.quad));
}

} // namespace kart
