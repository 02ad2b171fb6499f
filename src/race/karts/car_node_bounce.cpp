// Hits, bounces and push-outs.

#include "race/karts/car_node.h"

#include "app/sound.h"
#include "race/karts/frame_time.h"
#include "race/world/course_map.h"
#include "race/world/segment_info.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {
namespace {

using enum CollisionDirection;

constexpr float wallBounceSeconds = 0.5F;
/// A bounce eases out as the engine's eased actions do, on the power 1 / rate of the progress.
constexpr float bounceEaseRate = 2;
/// A car that weighs nothing would otherwise be thrown infinitely far.
constexpr float leastBounceWeight = 0.5F;
constexpr float mostPlayerWeight = 10;

/// Above this speed a bounce takes drive away, at the full rate for a push of `drainingPush`.
constexpr float drainingSpeed = 5;
constexpr float drainingPush = 1300;

} // namespace

// `None`, and a hit after the goal, are recorded but cause nothing more. A self-driving car is
// done here after a hit on the right, but after one at the top or bottom it goes on and can still
// be thrown off the wall.
void CarNode::collide(CollisionDirection direction, SegmentInfo* segment)
{
    CollisionStatusInterface::collide(direction);
    if (isGoal || isCollide(None))
        return;

    // A self-driving car hops at what is in its way, and forgets the hit.
    if (isAutoDrive && isCollide(Right)) {
        if (segment)
            jump();
        CollisionStatusInterface::collide(None);
        return;
    }
    // Read before the hop below, so that a jump made for this very hit does not spare the car the
    // bounce.
    const bool wasAir = isAir;
    if (isAutoDrive && (isCollide(Bottom) || isCollide(Top))) {
        if (segment && segment->height == 1)
            jump();
        CollisionStatusInterface::collide(None);
    }
    if (segment && !wasAir)
        hitWall(segment);
}

void CarNode::hitWall(SegmentInfo* segment)
{
    if ((segment->angle == 0 && isMuteki_) || !segment->isBouncable || !isPositionUpdated)
        return;
    bounce(segment);
    if (isFrameinReal)
        bounceEmitter(segment->map->convertToWorldSpace(segment->playerIntersectPoint));
    playOnScreen(EffectName::Bump);
    particles_.setSparkPace(segment->isFlip ? 1 : 2);
}

void CarNode::bounce(SegmentInfo* segment)
{
    if (isGoal || isFallFromMap || isDead || isInVisibleOverAll)
        return;
    const float pushX = xs(2000) * speedLowPassed / 10;
    if (segment->angle != 0) {
        // At forward speed both angles throw the car toward smaller x: 135 also toward larger y,
        // -135 toward smaller y.
        const float angle = segment->isFlip && moveVelocity.x > 0 ? -135 : 135;
        bounce({pushX * 0.5F, ys(1000) * speedLowPassed / 10}, angle, nullptr, wallBounceSeconds);
    } else if (segment->isFlip && speedMultValPlus > 1) {
        bounce({pushX, 0}, -180, nullptr, wallBounceSeconds);
    }
}

Point CarNode::bounce(Point velocity, float angle, Object* /*source*/, float duration)
{
    // A player of weight 12 counts as 10.5, and another car of weight 0.2 as 0.5.
    const float weight =
        isPlayerKart() ? std::min(powerStatic.weight, mostPlayerWeight) + 0.5F : powerStatic.weight;
    const Point direction = unitVector(toRadians(angle));
    const Point push =
        Point{direction.x * velocity.x, direction.y * velocity.y} / std::max(weight, leastBounceWeight);

    // Has to precede the new values, because it zeroes the velocities, clears `isSpeed` and sets
    // `isWeightBounce`. A caller that wants those flags otherwise must set them after `bounce`
    // returns.
    stopBounce();
    // The present frame counts as the first of the bounce.
    const float spent = cappedFrameTime();
    bounceVelocityY = push.y * (1 - spent);
    bounceVelocityX = push.x * (1 - spent);
    bounceFades_.push_back({.fade = Fade(push.y, duration - spent), .isAlongX = false});
    bounceFades_.push_back({.fade = Fade(push.x, duration - spent), .isAlongX = true});
    isBounce = true;
    if (isLeftOut)
        setUpdatePaused(false);
    return push;
}

void CarNode::leaveOut(bool isOut)
{
    isLeftOut = isOut;
    // A running bounce keeps the update going, so that it fades even while the car is left out.
    // For the same reason `bounce` wakes the update of a car already left out.
    setUpdatePaused(isOut && bounceFades_.empty());
}

void CarNode::update(float dt)
{
    for (BounceFade& axis : bounceFades_) {
        if (axis.isOver)
            continue;
        // The square root makes the fade quick at first: a quarter of the way through the time, it
        // is half done.
        const float velocity = axis.fade.valueAt(std::pow(axis.fade.step(dt), 1 / bounceEaseRate));
        if (axis.isAlongX)
            setBounceVelocityX(velocity);
        else
            bounceVelocityY = velocity;
        if (velocity == 0)
            stopBounce();
        if (axis.fade.isDone())
            axis.isOver = true;
    }
    // The loop only marks fades, since `stopBounce` may end a different one from the one in hand,
    // and erasing there would upset the iteration.
    std::erase_if(bounceFades_, [](const BounceFade& axis) { return axis.isOver; });
}

void CarNode::setBounceVelocityX(float velocity)
{
    bounceVelocityX = velocity;
    if (isWeightBounce && std::abs(speedLowPassed) > drainingSpeed) {
        // With speed 8, a push of half `xs(drainingPush)` and a frame time of 0.02, the amount is
        // 0.02 * 8 * 0.5 = 0.08 for the player and 0.04 for another car.
        const float rate = std::abs(velocity) / xs(drainingPush) * (isPlayerKart() ? 1 : 0.5F);
        runDown(velocity > 0 ? speedMultValMinus : speedMultValPlus,
                cappedFrameTime() * std::abs(speedLowPassed) * rate);
    }
    if (!isSpeed)
        losePerformanceTime();
}

void CarNode::stopBounce()
{
    bounceVelocityX = bounceVelocityY = 0;
    isSpeed = isBounce = false;
    isWeightBounce = true;

    // Only the oldest fade ends. A push along the course lives on that: its sideways half is 0 from
    // the start, and so stops the bounce at once.
    const auto oldest = std::ranges::find(bounceFades_, false, &BounceFade::isOver);
    if (oldest != bounceFades_.end())
        oldest->isOver = true;
}

void CarNode::bounceEmitter(Point position)
{
    if (isFrameinReal && !isInVisibleOverAll)
        particles_.startSparks(position, carShadow->getVertexZ());
}

Point CarNode::getBounceVelocityForCars() const
{
    return {xs(500), ys(250)};
}

void CarNode::setCollisionIntercectionX(float x)
{
    // A push toward larger x means that the obstacle is on the left. Recording that side lets
    // `applyCollisionValue` cancel a bounce back into it; 0 records no hit.
    collisionIntercectionX = x;
    if (x != 0)
        collide(x > 0 ? Left : Right);
}

void CarNode::setCollisionIntercectionY(float y)
{
    collisionIntercectionY = y;
    // `Top` goes with a push toward larger y, and `applyCollisionValue` reads it the same way.
    if (y != 0)
        collide(y > 0 ? Top : Bottom);
}

void CarNode::applyCollisionValue(float dt)
{
    const auto overGround = [this](Point push) { return isSlope ? alongSlope({push.x, 0}) : push; };
    if (!isDead) {
        Point velocity = overGround({bounceVelocityX, bounceVelocityY});
        if (isCollide(velocity.x < 0 ? Left : Right))
            velocity.x = 0;
        if (isCollide(velocity.y < 0 ? Top : Bottom))
            velocity.y = 0;
        shift(velocity * dt);
        // The push-out is a distance, not a velocity, so it is not multiplied by the time.
        shift(overGround({collisionIntercectionX, collisionIntercectionY}));
    }
    // Cleared for a dead car too, so that an old push-out cannot move it once it is revived.
    collisionIntercectionX = collisionIntercectionY = 0;
}

} // namespace kart
