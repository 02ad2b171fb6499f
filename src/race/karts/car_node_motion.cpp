// How a frame's input becomes movement.

#include "race/karts/car_node.h"

#include "app/sound.h"
#include "race/karts/frame_time.h"
#include "race/race_world.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {
namespace {

constexpr float performanceTimeLimit = 2;
/// Driving badly loses performance time this much faster than driving well gains it.
constexpr float performanceLossRate = 4;
/// How much faster the throttle takes the opposite drive away than it builds its own.
constexpr float counterDriveRate = 5;
constexpr float fullGripOffroad = 5;
/// With less throttle than this in the last frame, the body does not rattle.
constexpr float rattleThrottle = 0.1F;

} // namespace

// Turns throttle (x) and steering (y) into a step of the ground body. The puddle flags must have
// been set beforehand by the collision pass, since they are used up here.
void CarNode::applyVelocity(Point input, float dt)
{
    const Point baseSpeed = getBaseSpeed();
    // The boost stretches time itself, so the drive builds up, the car advances and an aura runs
    // out up to three times as fast.
    const float t = isNitro ? dt * nitroMultVal_ : dt;

    const float response = getSteeringResponse();
    // The throttle acts at once, but the steering closes only part of the gap in each frame. With
    // a response of 0.1 and full input it goes 0, 0.1, 0.19.
    Point velocity{input.x, moveVelocity.y * (1 - response) + input.y * response};
    const float sideways = velocity.y * t * baseSpeed.y;
    if (isGoal || isStop) {
        velocity = {};
        brakeToStop(t);
    }

    updateDrive(velocity.x, t);
    // Forward and backward drive are kept apart and both can be above zero. A plus of 1.5 and a
    // minus of 0.5 leave a drive of one base speed.
    const float drive = applyGrip(baseSpeed.x * speedMultValPlus - baseSpeed.x * speedMultValMinus);
    // The distance for one nominal frame. It is taken from the drive and not from t, so neither
    // the boost nor an uneven frame time shows in it.
    speedLowPassed = static_cast<float>(drive * Stage::get().getFrameInterval());
    // moveVelocity still holds the last frame's throttle here; it is replaced only after the step.
    idleShake_.setRunning(std::abs(moveVelocity.x) >= rattleThrottle && input.x != 0);
    advance(drive * t, sideways);
    moveVelocity = velocity;

    tickAura(t);
    // Cleared after the drive, grip and step have read them. The copies tell enterPuddle() whether
    // the car was already inside, so the sound plays on entry only.
    wasWater_ = std::exchange(isWater, false);
    wasCoaltar_ = std::exchange(isCoaltar, false);
}

Point CarNode::convertToVelocity(Point target, Point from)
{
    const float stickWidth = xs(292);
    const float reach = stickWidth * 0.5F * 0.7F;

    Point offset = target - from;
    if (const float away = length(offset); away > reach)
        offset = offset * (reach / away);
    // Full input is reached well before the limit. Unscaled, the reach is 102.2 and the factor
    // about 0.028, so an offset of 20 gives 0.56 and anything from about 36 on gives 1. The axes
    // are clamped separately, so a diagonal can be full in both.
    const Point input = offset * (stickWidth / reach) / reach;
    return {std::clamp(input.x, -1.0F, 1.0F), std::clamp(input.y, -1.0F, 1.0F)};
}

Point CarNode::getBaseSpeed() const
{
    return {xs(200), ys(400)};
}

void CarNode::stress(float duration)
{
    // Heavy cars recover sooner: a duration of 0.25 lasts 0.125 at a weight of 1.5, but 0.5 at a
    // weight of 0.
    stressTime = duration / (powerStatic.weight + 0.5F);
    losePerformanceTime();
}

void CarNode::autoDrive(float dt)
{
    if (isDead || isInVisibleOverAll)
        return;
    // advance() counts backDistance down by the ground covered, so the car reverses at full
    // throttle until that distance is used up.
    isBack = backDistance > 0;
    if (isBack)
        route_.stepBack();
    applyVelocity(isBack ? Point{-1, 0} : getVelocityForDrive(dt), dt);
}

/// The share of the way to the wanted steering that is made up in one frame.
float CarNode::getSteeringResponse() const
{
    const float response = powerStatic.handle * 0.5F * 0.05F;
    // Only the player's kart steers more sluggishly as its weight grows. The fourth root keeps
    // this mild: sixteen times the weight halves the response.
    return isPlayerKart() ? response / std::pow(powerStatic.weight * 0.375F, 0.25F) : response;
}

/// The slower the car, the harder it brakes.
void CarNode::brakeToStop(float t)
{
    if (speedLowPassed == 0) {
        speedMultValPlus = 0;
        speedMultValMinus = 0;
        return;
    }
    // At a speed of 4 the rate is 10, and from 20 on it is 2. A car that rolls backwards has a
    // negative quotient and so also brakes at 2.
    const float rate = std::max(40 / speedLowPassed, 2.0F);
    runDown(speedMultValPlus, t * rate);
    runDown(speedMultValMinus, t * rate);
}

void CarNode::updateDrive(float throttle, float t)
{
    // Letting go of the throttle is still handled when accelerating is not allowed, so such a car
    // can coast to a halt.
    if (throttle != 0 && !isAccelerateEnable())
        return;

    // Weight eats into performance: 3 with a weight of 2 gives 2. The floor of 0.5 keeps even a
    // heavy, weak car moving.
    const float acceleration = std::max(powerStatic.performance - powerStatic.weight * 0.5F, 0.5F);
    const float limit = 2 * (powerStatic.speed * 0.5F + 1);
    const auto build = [&](float& drive, float amount) { drive = std::min(drive + amount, limit); };
    const auto drain = [&](float& drive, float amount, float moreInPuddle) {
        runDown(drive, amount);
        if (isWater || isCoaltar)
            runDown(drive, moreInPuddle);
    };

    if (throttle > 0) {
        // The slope works against the throttle, which still acts below. Drag falls from 1.5 at a
        // weight of 1 to 0.5 from a weight of 3 on, so heavy cars climb better.
        if (hasSlopeDrag()) {
            const float drag = std::max(2 - powerStatic.weight * 0.5F, 0.5F);
            runDown(speedMultValPlus, 1.5F * t * drag);
            build(speedMultValMinus, 2 * t * drag);
            losePerformanceTime();
        }
        gainPerformanceTime();
        build(speedMultValPlus, t * acceleration);
        drain(speedMultValMinus, counterDriveRate * t * acceleration, t * acceleration);
        return;
    }

    losePerformanceTime();
    if (throttle < 0) {
        drain(speedMultValPlus, counterDriveRate * t * acceleration, t * acceleration);
        build(speedMultValMinus, t * acceleration);
    } else {
        const bool hasPedal = isPlayerKart() && RaceWorld::getInstance()->hasActionButtonA();
        const float coasting = t * (hasPedal ? acceleration : 1);
        drain(speedMultValPlus, coasting, coasting);
        drain(speedMultValMinus, coasting, coasting);
    }
    // Without forward throttle, a car on a slope loses its drive and begins to roll back.
    if (hasSlopeDrag()) {
        runDown(speedMultValPlus, 2 * t * acceleration);
        build(speedMultValMinus, 2 * t * acceleration);
    }
}

bool CarNode::hasSlopeDrag() const
{
    if (isAir || !isSlope || isNitro)
        return false;
    // A rival that got stuck is helped up the slope at its next try, unless the player would see that.
    return !isRetryFromInvene || (isFramein && (isPlayerKart() || !isCameraTarget()));
}

float CarNode::applyGrip(float drive)
{
    if (!isWater && !isCoaltar && stressTime <= 0 && !hasStuckObject())
        return drive;
    // The amount is the remaining stress time itself, so the loss is greatest right after stress()
    // and dies away. It shows from the next frame on, as this frame's drive is already worked out.
    runDown(speedMultValPlus, stressTime);
    runDown(speedMultValMinus, stressTime);
    // An offroad value of 2 leaves 0.4 of the drive, and from 5 on nothing is lost.
    return drive * std::min(powerStatic.offroad / fullGripOffroad, 1.0F);
}

void CarNode::advance(float forward, float sideways)
{
    // A car cannot move sideways faster than it rolls.
    Point step{forward, std::copysign(std::min(std::abs(forward), std::abs(sideways)), sideways)};
    if (isWater || isCoaltar)
        step.y *= 0.5F;
    // Steering has no effect on a slope, except high above it, where the step is also doubled.
    if (isSlope)
        step = alongSlope(isHighAboveSlope() ? step * 2 : Point{step.x, 0});
    // This comes after the slope has turned the step, so it removes the climb as well as the
    // steering.
    if (isFallFromSlope || isFallFromBlock || isAura)
        step.y = 0;

    shift(step);
    if (isBack)
        backDistance -= std::abs(step.x);
}

bool CarNode::isHighAboveSlope() const
{
    return isSlope && isAir && jumpHeight > ys(100);
}

void CarNode::tickAura(float t)
{
    if (!isAura)
        return;
    runDown(lift_.auraDelta, t);
    // aura() refills auraDelta on each contact, so the aura ends only when that time has passed
    // without a new one.
    isAura = lift_.wasAura = lift_.auraDelta > 0;
    if (!isAura && isPlayerKart())
        Sound::getInstance()->stopEffect(EffectName::Aura);
}

void CarNode::gainPerformanceTime()
{
    performanceTime_ = std::min(performanceTime_ + cappedFrameTime(), performanceTimeLimit);
}

void CarNode::losePerformanceTime()
{
    performanceTime_ =
        std::max(performanceTime_ - performanceLossRate * cappedFrameTime(), -performanceTimeLimit);
}

} // namespace kart
