// Jumps, the boost, death and rebirth.

#include "race/karts/car_node.h"

#include "app/sound.h"
#include "engine/actions/actions.h"
#include "race/karts/balloon_sprite.h"
#include "race/karts/chance.h"
#include "race/karts/placement.h"
#include "race/karts/stuck_object.h"
#include "toolkit/actions/update_data_bool.h"
#include "toolkit/lists.h"
#include "toolkit/p_scale_util.h"

using namespace engine;

namespace kart {
namespace {

constexpr float takeOffTilt = 10;
constexpr float restAfterLanding = 0.125F;

constexpr int nitroActionTag = 6890;
constexpr float nitroHaste = 3;
/// The boost holds for this long, and then fades for as long again.
constexpr float nitroPhaseSeconds = 0.75F;

constexpr int mutekiBlinks = 20;
constexpr float balloonBurstShare = 0.9F;

constexpr float rebirthDelay = 1.5F;
constexpr float mutekiAfterRebirth = 5;
constexpr float wreckDepth = 100;
constexpr float wreckTilt = -45;
constexpr std::uint8_t wreckOpacity = 127;

float getJumpVelocity()
{
    return ys(705);
}

float getHighJumpVelocity()
{
    return ys(2820);
}

} // namespace

bool CarNode::isCanJump() const
{
    // landing() sets jumpWaitTime_ to 0.125 and updateBeforeCollide() runs it down, so a car that
    // has just touched down must wait an eighth of a second for its next jump.
    return !isJump && !isHighJump && !isAir && jumpWaitTime_ <= 0;
}

bool CarNode::jump()
{
    return jump(getJumpDuration());
}

bool CarNode::jump(float duration)
{
    // An object that clings to the car, or tar, overrides isNoJump, so that a held car can still
    // struggle free.
    const bool isHeld = hasStuckObject() || isCoaltar;
    if (!isCanJump() || (isNoJump && !isHeld))
        return false;

    // Both the push and its duration are halved for a held car: 705 becomes 352.5 before scaling.
    // The strength is settled before the object is shaken off, so the jump that frees the car is
    // still a weak one.
    const float strength = isHeld ? 0.5F : 1;
    jumpTween_ = Fade(getJumpVelocity() * strength, duration * strength);
    if (hasStuckObject())
        shakeOffStuckObject();
    takeOff();
    playOnScreen(EffectName::Jump);
    return true;
}

bool CarNode::highJump()
{
    // Unlike jump(), this asks neither for ground contact nor for the wait after landing. A high
    // jump that is already falling may be started afresh, but one that still rises may not.
    if (isFallFromMap || isDead || isInVisibleOverAll || (isHighJump && isRizeup))
        return false;
    isHighJump = true;
    highJumpTween_ = Fade(getHighJumpVelocity(), getJumpDuration());
    takeOff();
    playOnScreen(EffectName::Boing);
    return true;
}

void CarNode::takeOff()
{
    isRizeup = isJump = isAir = true;
    restartFall();
    carSprite->setRotation(moveVelocity.x >= 0 ? -takeOffTilt : takeOffTilt);
}

void CarNode::restartFall()
{
    // fly() builds the fall speed up from multValFall_, so zero here means that the next descent
    // starts gently instead of with the speed of the last one.
    fallDelta_ = 0;
    multValFall_ = 0;
}

// Ends whatever kept the car off the ground. fly() calls this on touchdown and nojump() calls it
// to force the car down. Since isSlope is cleared directly, a later slopeOff() returns at once and
// starts no fall.
void CarNode::landing()
{
    segmentFallFromBlock = nullptr;
    carSprite->setRotation(0);
    carShadowForDisp->setRotation(0);
    isFallByWall = isFallFromBlock = isFallFromSlope = isSlope = false;
    isAirByAura = isHighJump = isJump = isAir = false;
    jumpWaitTime_ = restAfterLanding;
    lift_.multValAura = 0;
}

void CarNode::addStuckObject(StuckObject* object)
{
    if (object)
        addOnce(stuckObjects_, object);
}

void CarNode::removeStuckObject(StuckObject* object)
{
    std::erase(stuckObjects_, object);
}

void CarNode::shakeOffStuckObject()
{
    // The list must not be empty, because an element is picked by index; jump() checks this first.
    // An object with a stuckCount of 3 is damaged by two jumps and leaves on the third.
    StuckObject* object = stuckObjects_[randomBelow(static_cast<int>(stuckObjects_.size()))];
    if (--object->stuckCount > 0) {
        object->damage();
    } else {
        // The object is taken off the list before leave() runs, so the car no longer counts it as
        // clinging by then.
        removeStuckObject(object);
        object->leave();
    }
}

bool CarNode::nitro()
{
    if (isNitro || nitroNum == 0 || isDead || isFallFromMap)
        return false;
    --nitroNum;
    isNitro = true;
    nitroMultVal_ = nitroHaste;
    Sound::getInstance()->effect(EffectName::Nitro);
    particles_.restartNitro();

    // The haste multiplies the frame time in applyVelocity(): three times as fast for 0.75
    // seconds, then easing down to normal. Reaching exactly 1 is the signal that ends the boost.
    Tween* fade = Tween::create(nitroPhaseSeconds, nitroHaste, 1.0F, [this](float haste) {
        nitroMultVal_ = haste;
        if (haste == 1)
            stopNitro();
    });
    runAction(
        tagged(nitroActionTag, Sequence::create({DelayTime::create(nitroPhaseSeconds), easeOut(fade, 2)})));
    return true;
}

bool CarNode::muteki(float duration)
{
    // A second call while the car is invincible is refused and does not lengthen the running time.
    if (isMuteki_)
        return false;
    const auto burstBalloon = [this] {
        if (balloonSprite)
            balloonSprite->burst();
    };
    // The blink and the balloon's timer run side by side. With a duration of 5 the balloon bursts
    // after 4.5 seconds, and the flag is cleared once both have finished at 5.
    Spawn* blinking = Spawn::create({Blink::create(duration, mutekiBlinks),
                                     Sequence::create({DelayTime::create(duration * balloonBurstShare),
                                                       CallFunc::create(burstBalloon)})});
    carSprite->runAction(
        tagged(mutekiActionTag, Sequence::create({blinking, UpdateDataBool::create(&isMuteki_, false)})));
    isMuteki_ = true;
    return true;
}

bool CarNode::fallFromMap()
{
    // A car in the air passes over a gap unharmed, whereas crash() also strikes cars that are
    // jumping.
    if (isAir || isDead || isFallFromMap || isMuteki_)
        return false;
    isAir = true;
    die(EffectName::Fall);
    return true;
}

bool CarNode::crash()
{
    if (isDead || isFallFromMap || isMuteki_)
        return false;
    stopBounce();
    die(EffectName::Damage);
    return true;
}

// Common end of a fall and a crash. Both set isFallFromMap, which makes fly() drop the wreck
// through the ground instead of landing it. The rebirth is an action of carSprite, so stopping
// that sprite's actions would cancel it.
void CarNode::die(EffectName effect)
{
    isDead = isFallFromMap = true;
    isNitro = isDotProductFlip = false;
    losePerformanceTime();

    carShadowForDisp->setVisible(false);
    carSprite->setDepth(wreckDepth);
    carSprite->setRotation(wreckTilt);
    carSprite->setOpacity(wreckOpacity);
    carSprite->runAction(
        Sequence::create({DelayTime::create(rebirthDelay), CallFunc::create([this] { reborn(); })}));
    playOnScreen(effect);
}

void CarNode::reborn()
{
    if (balloonSprite)
        balloonSprite->appear();
    revive();
    // The ground body goes back by its own width first, and the car body is then placed to match
    // it.
    moveBy(carShadow, {-carShadow->getTextureRect().size.width, 0});
    standBodyOnGround();
    moveVelocity = {};
    speedMultValPlus = 0;
    speedMultValMinus = 0;
    // This has to follow revive(), which stops the actions of carSprite and would also stop the
    // one that ends the invincibility.
    muteki(mutekiAfterRebirth);
}

void CarNode::revive()
{
    isFallFromMap = isDead = false;
    carShadowForDisp->setVisible(true);
    carSprite->stopAllActions();
    carSprite->setRotation(0);
    carSprite->setOpacity(255);
}

} // namespace kart
