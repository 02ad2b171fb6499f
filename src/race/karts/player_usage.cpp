// How the player's kart earns its usage points.

#include "race/karts/player.h"

#include "race/karts/frame_time.h"
#include "race/world/segment_info.h"
#include "save/player_status.h"
#include "toolkit/p_scale_util.h"

#include <cmath>

using namespace engine;

namespace kart {
namespace {

constexpr float secondsPerPerformancePoint = 2;
constexpr float secondsPerOffroadPoint = 0.25F;
/// More than a point's worth, so that entering water earns one at once.
constexpr float offroadTimeOnEntry = 1;

/// Turns and bounces count only at speed.
constexpr float countingSpeed = 5;
constexpr float handlingCooldown = 0.5F;
constexpr float weightCooldown = 0.125F;
constexpr float sameObjectCooldown = 3;
constexpr float hardBounce = 100;

} // namespace

void Player::calclatePerformancePoint()
{
    // The two seconds are spent even when the kart is in the air and earns nothing for them. What
    // goes beyond them is kept, so 2.01 seconds leave 0.01 for the next point.
    if (isGoal || performanceTime_ < secondsPerPerformancePoint)
        return;
    performanceTime_ -= secondsPerPerformancePoint;
    if (!isAir)
        earnPoint(KartParameter::Performance);
}

void Player::calclateOffroadPoint()
{
    if (isGoal || offroadTime_ < secondsPerOffroadPoint)
        return;
    // Drops the remainder, so the full second that entering water puts here pays one point and not
    // four.
    offroadTime_ = 0;
    earnPoint(KartParameter::Offroad);
}

void Player::calclateHandlingPoint(Point position)
{
    if (isGoal)
        return;
    // Stored before the checks below, so a turn that earns nothing still becomes the position that
    // the next one is compared with.
    const Point previous = std::exchange(prevHandlingPosition_, position);
    const bool isPushed = !isSpeed && (bounceVelocityX != 0 || bounceVelocityY != 0 ||
                                       collisionIntercectionX != 0 || collisionIntercectionY != 0);
    if (previous == Point{} || speedLowPassed <= countingSpeed || isPushed || handlingPointCooldown_ > 0)
        return;
    // The pause starts even if the lane turns out to be the same and no point is earned.
    handlingPointCooldown_ = handlingCooldown;
    if (position.y != previous.y)
        earnPoint(KartParameter::Handle);
}

void Player::calclateWeightPoint()
{
    // Invincibility is tested here as well as in earnPoint, so that a blow that cannot pay does
    // not start the pause either.
    if (isGoal || speedLowPassed < countingSpeed || weightPointCooldown_ > 0 || isMuteki())
        return;
    weightPointCooldown_ = weightCooldown;
    earnPoint(KartParameter::Weight);
}

void Player::earnPoint(KartParameter parameter)
{
    if (!isMuteki())
        PlayerStatus::getInstance()->countUse(parameter);
}

bool Player::water()
{
    // Read before the base call, to see the state from before this contact.
    const bool isNewContact = !isWater;
    if (!CarNode::water())
        return false;
    if (isNewContact && isPositionUpdated)
        offroadTime_ = wasWater_ ? offroadTime_ + cappedFrameTime() : offroadTimeOnEntry;
    return true;
}

bool Player::coaltar()
{
    const bool isNewContact = !isCoaltar;
    if (!CarNode::coaltar())
        return false;
    if (isNewContact && isPositionUpdated)
        offroadTime_ += cappedFrameTime();
    return true;
}

void Player::bounce(SegmentInfo* segment)
{
    if (segment->segmentType == SegmentType::Collision) {
        if (segment->getDtAfterCollideWithPlayer() == 0) {
            segment->collideWithPlayer();
            calclateWeightPoint();
        }
        // Set before the base call, so that the other overload does not count the same wall again
        // if the call leads there.
        isSegmentBounced_ = true;
    }
    CarNode::bounce(segment);
}

Point Player::bounce(Point velocity, float angle, Object* source, float duration)
{
    const Point push = CarNode::bounce(velocity, angle, source, duration);

    // A wall has been counted already, and a speed strip's push is no blow.
    const bool isSoft = std::abs(push.x) < xs(hardBounce) && std::abs(push.y) < ys(hardBounce);
    if (isSegmentBounced_ || isOnStrip(SegmentType::Speed) || isSoft)
        return push;

    // Asked before the start below, or a first blow would already look like a repeat. Without a
    // source, only the short pause in calclateWeightPoint limits the count.
    const bool isRepeated = source && bounceCooldowns_.isRunning(*source);
    if (source)
        bounceCooldowns_.start(*source, sameObjectCooldown);
    if (!isRepeated)
        calclateWeightPoint();
    return push;
}

} // namespace kart
