// The updates before and after the collision passes.

#include "race/karts/car_node.h"

#include "app/sound.h"
#include "race/karts/balloon_sprite.h"
#include "race/karts/frame_time.h"
#include "race/karts/placement.h"
#include "race/race_world.h"
#include "race/world/segment_info.h"
#include "save/player_status.h"
#include "toolkit/lists.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {
namespace {

// The fall multiplier gains 4 per second and stops at 4, so a car reaches its fastest fall, four
// times getFallVelocity(), after one second.
constexpr float fallGainPerSecond = 4;
constexpr float fastestFall = 4;
constexpr float fallOffMap = 2;

constexpr float tremblePeriod = 0.1F;
constexpr float trembleSkew = 5;
constexpr float screenSkewShare = -0.1F;

constexpr float shadowReach = 150;
constexpr float faintestShadow = 191.25F;
constexpr float bodyDepthAboveGround = 0.04F;
/// A car this many steps up can be in view although its ground body is not.
constexpr unsigned alwaysVisibleSteps = 10;

} // namespace

// Brings the visible parts into line with carShadow, the ground body that the movement code
// shifts, then lets a self-driving car move, and finally clears the marks that the next collision
// pass sets again.
void CarNode::updateBeforeCollide(float dt)
{
    runDown(splashWaitTime_, dt);
    currentSkewY_ = 0;
    if (isFrameinReal)
        animateBody(dt);

    carShadowForDisp->setPosition(carShadow->getPosition());
    carSprite->setPositionX(carShadow->getPositionX());
    // A dead car goes through fly() as well, which is what makes the wreck drop.
    if (isAir || isDead) {
        fly(dt);
    } else {
        carSprite->setPositionY(carShadow->getPositionY() + adjustValForYPosition);
        jumpHeight = 0;
    }
    applyCollisionValue(dt);

    if (isFrameinReal && !isPositionRocked()) {
        showHeightInShadow(xs(shadowReach));
        showTremble();
    }

    collisionCheckedCars.clear();
    if (isAutoDrive)
        autoDrive(dt);

    runDown(jumpWaitTime_, dt);
    runDown(stressTime, dt);
    // These marks last for one frame. They are cleared only now because animateBody() and
    // showTremble() above still need the isTremble of the last collision pass.
    isNoJump = isOnTheBlock = isNoFall = isTremble = false;

    // updateVisibility() can only hide the body, so it is shown again here each frame. While the
    // car is invincible the blink owns this flag.
    if (!isMuteki_)
        carSprite->setVisible(true);
    carShadowForDisp->setVisible(!isDead && !isFallFromMap);
}

void CarNode::updatePreSegmentCollision(float /*dt*/)
{
    // isBreak is judged before the list is pruned, so it outlasts the strip's removal by one call.
    isBreak = isBreak && isOnStrip(SegmentType::Break);
    // A segment that was not touched in the last pass is forgotten, and activate() will treat the
    // next contact with it as a new one.
    std::erase_if(activeSegments_,
                  [this](const SegmentInfo* segment) { return !contains(collideSegments, segment); });
    collideSegments.clear();
}

void CarNode::updateAfterCollide(float dt)
{
    if (!isFallFromMap && !isDead) {
        followGroundBody();
        if (isNitro)
            particles_.showNitro();
        particles_.ageSparks(dt);
        updateVisibility();
        // A self-driving car frees itself by hopping whenever it can, since each successful jump
        // wears down one clinging object.
        if (isAutoDrive && hasStuckObject())
            jump();
        isDeadFall = false;
    }

    if (balloonSprite)
        updateBalloon(dt);
    // The flame is placed after followGroundBody() has moved the body, or it would trail a frame
    // behind.
    if (isNitro)
        particles_.placeNitro(pointBeside(carSprite, {-xs(50), -ys(10)}));
    if (isHighAboveSlope())
        carSprite->setRotation(0);
}

float CarNode::getFallVelocity() const
{
    return ys(587.5F);
}

// True when nothing about the car is still moving, fading or waiting. A car that has just landed,
// for instance, is not at rest until its jumpWaitTime_ of 0.125 has run out.
bool CarNode::isAtRest() const
{
    const bool isStill = !isPositionUpdated && speedLowPassed == 0 && speedMultValPlus == 0 &&
                         speedMultValMinus == 0 && !isBounce && bounceFades_.empty();
    const bool isGrounded =
        !isAir && !isDead && !isFallFromMap && jumpTween_.isDone() && highJumpTween_.isDone();
    const bool isWaiting = jumpWaitTime_ > 0 || splashWaitTime_ > 0 || stressTime > 0;
    return isStill && isGrounded && !isWaiting && !isNitro && !isMuteki_ && stuckObjects_.empty();
}

void CarNode::showHeightInShadow(float reach)
{
    // With a base scale of 1 and a reach of 150, a height of 30 gives a scale of 0.8 and an
    // opacity of 204. The opacity stops falling at a height of 37.5 and the scale at 75, where it
    // is 0.5.
    const float scale = isAir ? std::max(baseScale_ - jumpHeight / reach, baseScale_ * 0.5F) : baseScale_;
    const float opacity = isAir ? std::clamp(scale * 255, faintestShadow, 255.0F) : 255;
    carShadowForDisp->setScale(scale);
    carShadowForDisp->setOpacity(static_cast<std::uint8_t>(opacity));
}

void CarNode::animateBody(float dt)
{
    if (isAir) {
        idleShake_.level();
    } else {
        trembleTime_ -= dt;
        if (trembleTime_ < 0)
            trembleTime_ = trembleClockStart;
        if (!isTremble && isIdleShakeEnable())
            idleShake_.step(std::min(dt, longestFrameTime));
        // The skew changes sides every 0.05 seconds. At a trembleTime_ of 0.37 the remainder is
        // 0.07 and the skew is 5; at 0.32 the remainder is 0.02 and the skew is -5.
        if (isTremble && speedLowPassed != 0)
            currentSkewY_ =
                std::fmod(trembleTime_, tremblePeriod) > tremblePeriod / 2 ? trembleSkew : -trembleSkew;
        segmentOnTheBlock = nullptr;
    }
    if (!isPositionRocked())
        idleShake_.applyTo(carSprite);
}

// Moves the body up by any push and then down by the fall, works out the fall speed for the next
// frame, and checks for touchdown last, when the new height is known.
void CarNode::fly(float dt)
{
    if (!isDead)
        rise(dt);
    // Set anew in each frame, so a car that drops off the map falls at a steady double rate and
    // the gain below never adds up.
    if (isFallFromMap)
        multValFall_ = fallOffMap;
    // An aura carries the body without any pull downwards, unless the car is dead.
    if (isDead || !isAura)
        moveBy(carSprite, {0, -(dt * getFallVelocity() * multValFall_)});

    // prevPosKart is the body's centre as followGroundBody() last stored it. While the body still
    // climbs, the fall is held at zero, so gravity gathers only from the top of the jump.
    const bool hasRisen = prevPosKart.y < carSprite->getBoundingBox().midY();
    if ((!isAir && !isFallFromMap) || hasRisen || isAura) {
        restartFall();
        isRizeup = isAir;
    } else {
        multValFall_ = std::min(multValFall_ + fallGainPerSecond * dt, fastestFall);
        fallDelta_ += dt;
        isRizeup = false;
    }

    // The order of the test matters: a car falling off the map must not be lifted, or it would
    // come to rest on the ground.
    const bool hasTouchedDown = !isFallFromMap && liftBodyOutOfGround();
    jumpHeight = std::max(getBodyHeight(), 0.0F);
    if (isAir && hasTouchedDown) {
        playOnScreen(EffectName::Landing);
        landing();
    }
}

void CarNode::rise(float dt)
{
    if (isAura) {
        // A heavier car rises more slowly: a weight of 4 divides the lift by 2, while weights up
        // to 1 divide it by 0.5 and so double it.
        const float burden = powerStatic.weight > 1 ? powerStatic.weight * 0.5F : 0.5F;
        moveBy(carSprite, {0, dt * (lift_.auraVelocity / burden * lift_.multValAura)});
        // Whatever exceeds the aura's height is taken back at once, so the car hovers at that
        // height.
        if (const float excess = std::max(getBodyHeight(), 0.0F) - lift_.auraHeight; excess > 0)
            moveBy(carSprite, {0, -excess});
    } else if (Fade* push = getRunningJumpPush()) {
        moveBy(carSprite, {0, dt * push->valueAt(push->step(dt))});
    }
}

/// The push of a high jump goes first. A jump begun while it runs takes over once it is spent, which
/// is how the flap wing lifts a kart that a balloon has thrown up.
Fade* CarNode::getRunningJumpPush()
{
    if (!highJumpTween_.isDone())
        return &highJumpTween_;
    if (!jumpTween_.isDone())
        return &jumpTween_;
    return nullptr;
}

/// Negative while the body is below the ground.
float CarNode::getBodyHeight() const
{
    return carSprite->getPositionY() - adjustValForYPosition - carShadow->getPositionY();
}

// Puts a sunken body back on the ground and answers whether it had to. fly() takes that answer as
// the touchdown.
bool CarNode::liftBodyOutOfGround()
{
    const float height = getBodyHeight();
    if (height < 0)
        moveBy(carSprite, {0, -height});
    return height < 0;
}

void CarNode::showTremble()
{
    carSprite->setSkewY(currentSkewY_);
    // The screen is shared by the cars, so only the one that the camera follows may skew it or set
    // it straight. A body skew of 5 tilts the screen by -0.5.
    if (!isCameraTarget())
        return;
    Node* screen = RaceWorld::getInstance()->getShackableNode();
    if (const float skew = isTremble ? currentSkewY_ * screenSkewShare : 0; screen->getSkewY() != skew)
        screen->setSkewY(skew);
}

void CarNode::followGroundBody()
{
    const Point ground = carShadow->getPosition();
    if (isFrameinReal)
        carSprite->setDepth(carShadow->getVertexZ() + bodyDepthAboveGround);
    carShadowForDisp->setPosition(ground);
    carShadowForDisp->setVertexZ(carShadow->getVertexZ());
    carSprite->setPositionX(ground.x);
    if (isAir)
        liftBodyOutOfGround();
    else
        carSprite->setPositionY(ground.y + adjustValForYPosition);

    const Point centre = carShadow->getBoundingBox().center();
    // Progress along the track; driving backwards reduces it, but not below zero. With 10
    // gathered, a move of -15 leaves 0.
    elapsedXVal = std::max(elapsedXVal + (centre.x - prevPosShadow.x), 0.0F);
    prevPosShadow = centre;
    // Stored after the body has been placed, because fly() compares the next frame's height with
    // it.
    prevPosKart = carSprite->getBoundingBox().center();
}

void CarNode::updateVisibility()
{
    const bool isInView = (PlayerStatus::getInstance()->isRacing ? isFrameinReal : isFramein) ||
                          (isAir && getBlockHeightWithJump(tileSize) >= alwaysVisibleSteps);
    const bool isShown = isInView && !isInVisibleOverAll;
    // On the ground the shadow stays hidden; it is there to show how high the car is.
    carShadowForDisp->setVisible(isShown && isAir && !isNoHeight);
    // The blink decides while the car is invincible.
    if (!isShown && !isMuteki_)
        carSprite->setVisible(false);
}

void CarNode::updateBalloon(float dt)
{
    // The balloon is kept while the car is invincible or while it has burst. Otherwise it is
    // ended, and the return keeps it from being used after that.
    if (!isMuteki_ && !balloonSprite->getIsBurst()) {
        balloonSprite->end();
        return;
    }
    balloonSprite->step(dt);
    balloonSprite->setVertexZ(carSprite->getVertexZ());
    balloonSprite->setPosition(pointBeside(carSprite, {-xs(40), ys(50)}));
    balloonSprite->setRotation(carSprite->getRotation());
    balloonSprite->setOpacity(carSprite->getOpacity());
    // The blink takes the balloon with the body, but brings back none that has burst.
    balloonSprite->setVisible(carSprite->isVisible() && balloonSprite->getIsAppeared());
}

} // namespace kart
