/*
 * Adds to a car what sets the player's kart apart: tuning from the saved equipment and growth,
 * visible parts, and special abilities. On entering, it is tuned and dressed and its abilities are
 * read. In each frame the base class does its share first, then timers, wings, tires and flame
 * follow, and the parts are lined up with the body. Jumps and landings share one counter, which
 * limits the wing's extra jumps.
 */
#include "race/karts/player.h"

#include "app/sound.h"
#include "race/karts/balloon_sprite.h"
#include "race/karts/chance.h"
#include "race/karts/frame_time.h"
#include "race/karts/placement.h"
#include "race/race_world.h"
#include "save/player_status.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>

using namespace engine;

namespace kart {
namespace {

/// This much growth adds 1 to a parameter.
constexpr float growthPerUnit = 40;
// The floor for tuned values: 0.2 from the kart and a growth of 10 give 0.2 + 10 / 40 = 0.45,
// which is raised to 0.5.
constexpr float weakestTuning = 0.5F;

constexpr float wingJumpFactor = 1.5F;
/// A request lowers the count before it is tested, so this allows three jumps between two landings.
constexpr int wingJumpCount = 4;

constexpr float whistleHeight = 300;
constexpr float whistleAfterSeconds = 0.25F;

} // namespace

void Player::createParts()
{
    collisionCheckFlags |= CollisionPass::Walls;
    particles_.createNitroEmitter();
    // The parts become siblings of the body sprite, which must therefore have its parent already.
    parts_.createBeside(carSprite);
}

void Player::onEnter()
{
    CarNode::onEnter();
    tune();
    dress();
    specialAbilityFlag_ = PlayerStatus::getInstance()->getSpecialAbilities();
    if (hasAbility(SpecialAbility::RocketEngine))
        ++nitroNum;
}

void Player::cleanup()
{
    // As siblings of the body they are taken out one by one here.
    for (Sprite* part : parts_)
        part->removeFromParent();
    CarNode::cleanup();
}

void Player::tune()
{
    PlayerStatus* status = PlayerStatus::getInstance();
    const KartSpec spec = status->getCurrentKartSpec(status->getEquipmentDict());
    const GrownParameters grown = status->getGrownParameters();
    const auto tuned = [&](KartParameter parameter) {
        return std::max(spec[parameter] + grown[parameter] / growthPerUnit, weakestTuning);
    };
    // Top speed comes from a fixed default, so neither equipment nor growth changes it.
    powerStatic = {.speed = std::max(powerParamDefaultSpeed, weakestTuning),
                   .performance = tuned(KartParameter::Performance),
                   .weight = tuned(KartParameter::Weight),
                   .handle = tuned(KartParameter::Handle),
                   .offroad = tuned(KartParameter::Offroad)};
}

void Player::retry()
{
    // The blinking must stop first, or it could hide the sprites again after they are shown.
    carSprite->stopActionByTag(mutekiActionTag);
    carSprite->setVisible(true);
    for (Sprite* part : parts_)
        part->setVisible(true);
    // A balloon that was only blinked out comes back; one that is not up stays away.
    if (balloonSprite && isMuteki() && balloonSprite->getIsAppeared())
        balloonSprite->setVisible(true);
}

void Player::updateBeforeCollide(float dt)
{
    CarNode::updateBeforeCollide(dt);
    runDown(handlingPointCooldown_, dt);
    runDown(weightPointCooldown_, dt);
    bounceCooldowns_.tick(dt);
    // The step after the collisions returns early for a dead car, so its parts are lined up here.
    if (isDead)
        equalizePartsAndPlayer();
}

void Player::updateAfterCollide(float dt)
{
    CarNode::updateAfterCollide(dt);
    if (isDead)
        return;
    if (hasAbility(SpecialAbility::FlapWing))
        flapWings();
    turnStuddedTires(dt);
    // The flame sits behind and a little below the body's position, and swings round it as the
    // body turns.
    if (hasAbility(SpecialAbility::RocketEngine) && isNitro)
        particles_.placeNitro(pointBeside(carSprite, {-xs(90), -ys(10)}));
    // This comes after the base class's step, so that the parts follow the body's place of this
    // frame.
    equalizePartsAndPlayer();
    whistleInLongFall();
    // The flag holds for one frame and is cleared once the step has run.
    isSegmentBounced_ = false;
    isCollisionCheckForSlope = false;
}

bool Player::isCanJump() const
{
    const bool canFlap = hasAbility(SpecialAbility::FlapWing) && extraJumpCount_ > 0;
    return (CarNode::isCanJump() || canFlap) && !isAirByAura;
}

bool Player::jump()
{
    // Refusing before the count is lowered means that a request during an aura costs no wing jump.
    if (isAirByAura)
        return false;
    --extraJumpCount_;
    return CarNode::jump(getJumpDuration() * (hasAbility(SpecialAbility::FlapWing) ? wingJumpFactor : 1));
}

void Player::landing()
{
    CarNode::landing();
    Sound::getInstance()->stopEffect(EffectName::Fall);
    isFallSoundPlayed_ = false;
    extraJumpCount_ = wingJumpCount;
}

void Player::whistleInLongFall()
{
    // The whistle needs a height above the limit, a car that is no longer rising and a quarter of
    // a second of falling. The flag keeps it to one until landing clears it.
    if (isFallSoundPlayed_ || jumpHeight <= ys(whistleHeight) || isRizeup || fallDelta_ < whistleAfterSeconds)
        return;
    isFallSoundPlayed_ = true;
    Sound::getInstance()->effect(EffectName::Fall);
}

void Player::onCollideWithOtherCar(CarNode* other, Point contact)
{
    // The drill works just on rivals, not on obstacles, and while the player drives forward.
    if (!hasAbility(SpecialAbility::DrillBumper) || !other->isNotObstacle() || moveVelocity.x <= 0)
        return;
    // The drill's tip is the middle of the right edge of the bumper's box, and it must lie inside
    // the rival's body.
    const Rect drill = parts_[KartPart::Bumper]->getBoundingBox();
    if (!other->carSprite->getBoundingBox().contains({drill.maxX(), drill.midY()}))
        return;

    // One time in three the rival is flung up first, and is spared if it cannot jump.
    const bool isFlungUp = randomBelow(3) == 0;
    // On a draw of 1 or 2 the crash follows at once and jump is not called; on 0 it depends on
    // what jump answers.
    if (!isFlungUp || other->jump())
        RaceWorld::getInstance()->crash(other, contact);
}

} // namespace kart
