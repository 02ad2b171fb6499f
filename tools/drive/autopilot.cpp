#include "drive/autopilot.h"

#include "race/karts/player.h"
#include "race/obstacles/iron_ball2.h"
#include "race/passes/segment_gathering.h"
#include "race/race_world.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace engine;
using namespace kart;

namespace drive {
namespace {

/// The wheel answers slowly: a kart keeps drifting sideways for about this many frames.
constexpr float steeringLagFrames = 9;
/// This far from where it should be, the stick is at its rim.
constexpr float fullSteeringDistance = 14;

constexpr float nitroRunLength = 2200;
constexpr float cruisingSpeed = 700;

/// An iron ball follows the kart until it is down, so swerving early is of no use.
constexpr float ballInSightHeight = 200;
constexpr float ballClearance = 36;

constexpr float patienceSeconds = 2.5F;
/// Longer than a bounce off a palm or a kart lasts.
constexpr float mostSecondsThrownBack = 0.6F;
constexpr float backingSeconds = 1.1F;
/// Beside the line, for each new attempt at one obstruction.
constexpr std::array<float, 5> detours{0, 80, -80, 170, -170};

} // namespace

desktop::DriveIntent Autopilot::decide(float dt)
{
    watchProgress(dt);
    const float detour = attempts_ > 0 ? detours[(attempts_ - 1) % detours.size()] : 0;
    const float aheadX = position().x + std::max(speed_, 0.0F) * steeringLag(dt);

    desktop::DriveIntent intent;
    intent.throttle = backingSecondsLeft_ > 0 ? -1 : 1;
    intent.steering = steerTowards(findWayRoundBalls().value_or(roadBook_.lineAt(aheadX) + detour), dt);
    // A button that is held does nothing more, so it is let go in every other frame.
    intent.jump = wasJumpPressed_ = !wasJumpPressed_ && wantsJump(dt);
    intent.nitro = wantsNitro();
    return intent;
}

const CarNode& Autopilot::kart() const
{
    return *race_.getPlayer();
}

Point Autopilot::position() const
{
    return kart().carShadow->getBoundingBox().center();
}

float Autopilot::steeringLag(float dt) const
{
    return steeringLagFrames * dt + steeringDelay_;
}

void Autopilot::watchProgress(float dt)
{
    const Point now = position();
    speed_ = lastPosition_ == Point{} ? 0 : (now.x - lastPosition_.x) / dt;
    lastPosition_ = now;

    if (now.x > furthestX_ + 20 || kart().isDead) {
        furthestX_ = now.x;
        secondsWithoutProgress_ = 0;
    }
    if (now.x > obstructionX_ + 200)
        attempts_ = 0;

    // A kart that steers into the side of a block is pushed back along it for as long as it does.
    secondsPushedBack_ =
        speed_ < 0 && backingSecondsLeft_ <= 0 && !kart().isAir ? secondsPushedBack_ + dt : 0;

    if (backingSecondsLeft_ > 0) {
        backingSecondsLeft_ -= dt;
        furthestX_ = now.x;
    } else if ((secondsWithoutProgress_ += dt) > patienceSeconds) {
        secondsWithoutProgress_ = 0;
        // A steep ramp takes a long run-up.
        backingSecondsLeft_ = backingSeconds * static_cast<float>(1 + attempts_ % 3);
        obstructionX_ = furthestX_;
        ++attempts_;
    }
}

std::optional<float> Autopilot::findWayRoundBalls() const
{
    for (const Obstacle* obstacle : race_.getObstacleCarAry()) {
        const auto* ball = dynamic_cast<const IronBall2*>(obstacle);
        if (!ball || !ball->isFramein || ball->isRising() || ball->jumpHeight > ballInSightHeight)
            continue;
        const Rect shadow = ball->carShadow->getBoundingBox();
        if (shadow.maxX() < kart().carShadow->getBoundingBox().minX())
            continue;
        const float side = shadow.midY() < roadBook_.middleAt(shadow.midX()) ? 1 : -1;
        return shadow.midY() + side * (shadow.size.height / 2 + ballClearance);
    }
    return std::nullopt;
}

float Autopilot::steerTowards(float y, float dt) const
{
    // On a ramp the kart goes where the ramp does.
    if (kart().isSlope)
        return 0;
    const float drift = kart().moveVelocity.y * kart().getBaseSpeed().y * steeringLag(dt);
    return std::clamp((y - position().y - drift) / fullSteeringDistance, -1.0F, 1.0F);
}

bool Autopilot::wantsJump(float dt) const
{
    if (kart().isAir)
        return false;
    // Up on to the block, where the line runs.
    if (secondsPushedBack_ > mostSecondsThrownBack)
        return true;
    if (speed_ <= 0)
        return false;
    // Jumping shakes off a ghost.
    if (kart().hasStuckObject())
        return true;
    if (attempts_ > 0 && std::abs(obstructionX_ - position().x) < speed_ * 0.15F)
        return true;
    const Quad quad = kart().getCarQuadPoints(kart().carShadow->getBoundingBox(), footprintHeightScale);
    const Point farCorner{quad.lowerRight.x + speed_ * dt / 2, quad.upperRight.y};
    const Point extent = farCorner - quad.lowerLeft;
    return roadBook_.isOnJumpMark({quad.lowerLeft, {extent.x, extent.y}});
}

bool Autopilot::wantsNitro() const
{
    return kart().nitroNum > 0 && !kart().isNitro && speed_ > cruisingSpeed &&
           roadBook_.isClearBetween(position().x, position().x + nitroRunLength);
}

} // namespace drive
