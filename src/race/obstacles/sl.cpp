/*
 * Runs a train: after each frame the locomotive turns its wheels and drags its tenders as far
 * along x as its own body has moved. Wheel speed and bounce cooldowns must also advance for frames
 * that it was left out of, so `leaveOut` holds the frame times and `catchUp` replays them through
 * the same `turnWheels`. `setup` fills pointers that other methods use without a test, so an
 * override of it must call this one.
 */
#include "race/obstacles/sl.h"

#include "engine/actions/composite_actions.h"
#include "engine/render/animate.h"
#include "engine/render/animation_cache.h"
#include "race/obstacles/sl_tender.h"
#include "race/race_world.h"
#include "save/player_status.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace kart {
namespace {

/// The wheels show a frame a second at first, and one more with every second.
constexpr float secondsPerFrame = 1;
constexpr float fastestAnimation = 50;

constexpr float depthPerTender = 0.04F;
constexpr float sameSideSeconds = 0.5F;
constexpr float straightUp = 90;

} // namespace

void SL::setup()
{
    collisionCheckFlags =
        CollisionPass::Cars | CollisionPass::Segments | CollisionPass::Height | CollisionPass::Depth;
    powerStatic = {.speed = 10, .performance = 5, .weight = 20, .handle = 2, .offroad = 5};
    solidPart_ = lowSolidPart;
    prevSpritePosition_ = carSprite->getPosition();
    batch_ = carShadow->getParent();
    stepTimes_ = &RaceWorld::getInstance()->getHeldStepTimes();
    startAnimation();
}

void SL::onExit()
{
    stepTimes_->forget(*this);
    for (SLTender* tender : tenderAry_)
        tender->parentSL = nullptr;
    Obstacle::onExit();
}

Animation* SL::wheelAnimation(std::string_view name, const Rect& firstFrame) const
{
    // Trains that pass the same name share one animation, so other frames need another name. With
    // a first frame at x 0 and 393 wide, the second starts at x 393.
    return AnimationCache::get().findOrAdd(name, [&] {
        const Rect secondFrame = firstFrame.movedBy({firstFrame.size.width, 0});
        return Animation::createFromRects(carSprite->getTexture(), {firstFrame, secondFrame},
                                          secondsPerFrame);
    });
}

void SL::addTender(SLTender* tender)
{
    tender->parentSL = this;
    tenderAry_.emplace_back(tender);
    std::stable_sort(tenderAry_.begin(), tenderAry_.end(), [](const SLTender* a, const SLTender* b) {
        return a->carSprite->getPositionX() < b->carSprite->getPositionX();
    });

    const auto length = static_cast<unsigned>(tenderAry_.size());
    // Renumbers the whole train, as a new tender can shift the others. Three tenders are numbered
    // 1, 2, 3 from the left when heading left, and 3, 2, 1 when heading right.
    for (unsigned fromLeft = 0; fromLeft < length; ++fromLeft)
        tenderAry_[fromLeft]->index = getHeading() < 0 ? fromLeft + 1 : length - fromLeft;
}

float SL::getVertexZFromIndex(unsigned index) const
{
    return carSprite->getVertexZ() + getHeading() * depthPerTender * static_cast<float>(index);
}

bool SL::isIdleUnseen() const
{
    return Obstacle::isIdleUnseen() && !mayRunInThisFrame();
}

/// The trains judge their batch one by one in the last pass, as every obstacle does. One that waits is off
/// the screen, so its judgement hides the batch when nothing in it shows and else leaves it as it is: a
/// second in a row would change nothing. So those that wait in a batch share one turn.
void SL::updateLeftOut(float /*dt*/)
{
    if (PlayerStatus::getInstance()->isRacing)
        hideBatchWhenIdle();
}

bool SL::mayRunInThisFrame() const
{
    const std::uint64_t step = RaceWorld::getInstance()->getStepCount();
    // The exchange stores the current step and yields the last one, so `mayRun` is asked at the
    // first call in a step and its answer stands for the rest of it.
    if (std::exchange(mayRunStep_, step) != step)
        mayRun_ = mayRun();
    return mayRun_;
}

void SL::leaveOut(bool isOut)
{
    if (isOut)
        stepTimes_->hold(*this);
    else
        stepTimes_->release(*this);
    Obstacle::leaveOut(isOut);
}

void SL::catchUp(std::span<const float> frameTimes)
{
    for (const float dt : frameTimes) {
        bounceUpCooldowns_.tick(dt);
        bounceDownCooldowns_.tick(dt);
    }
    catchUpWheels(frameTimes);
}

void SL::updateAfterCollide(float dt)
{
    Obstacle::updateAfterCollide(dt);
    const float t = turnWheels(dt);

    const Point position = carSprite->getPosition();
    if (isAutoDriveStartable()) {
        for (SLTender* tender : tenderAry_) {
            tender->updateAnimation(t);
            tender->drag(position.x - prevSpritePosition_.x);
        }
    }
    bounceUpCooldowns_.tick(dt);
    bounceDownCooldowns_.tick(dt);
    // Kept even while the train has not started, so the first drag covers one frame's movement and
    // not all that came before.
    prevSpritePosition_ = position;
}

void SL::catchUpWheels(std::span<const float> frameTimes)
{
    // Frames are replayed one by one, as their sum would turn the wheels too little: from speed 1,
    // two steps of 0.5 give 0.5 + 0.75 = 1.25, while one step of 1 gives 1.
    for (const float dt : frameTimes)
        turnWheels(dt);
}

float SL::turnWheels(float dt)
{
    const float t = dt * animationSpeed_;
    if (animationSpeed_ < fastestAnimation)
        animationSpeed_ += dt;
    updateAnimation(t);
    return t;
}

void SL::startAnimation()
{
    if (Animation* wheels = getAnimation()) {
        animationAction_ = RepeatForever::create(Animate::create(wheels));
        // Started by hand instead of run by the sprite, so that it moves on by the sped-up time
        // that `updateAnimation` hands it.
        animationAction_->start(carSprite);
    }
}

void SL::updateAnimation(float t)
{
    if (animationAction_)
        animationAction_->step(t);
}

void SL::dust()
{
    isDust = true;
    for (SLTender* tender : tenderAry_)
        tender->isDust = true;
}

void SL::onCollideWithOtherCar(CarNode* other, Point /*contact*/)
{
    // One blow from the train is enough for a frame.
    for (SLTender* tender : tenderAry_)
        tender->collisionCheckedCars.push_back(other);
}

void SL::forceUpdateBounceParameters(CarNode* other, float& angle)
{
    // Steeper throws, and one at exactly 0, keep their angle.
    const bool isJustBelow = (angle >= -45 && angle < 0) || (angle >= -180 && angle < -135);
    const bool isJustAbove = (angle > 0 && angle <= 45) || (angle > 135 && angle <= 180);
    if (!isJustBelow && !isJustAbove)
        return;

    // A kart thrown at 30 degrees leaves at 90 and starts the upper cooldown. If it is hit at -20
    // within the half second, that cooldown still runs and -90 is turned back to 90, so it is not
    // tossed to and fro across the train.
    Cooldowns& thisSide = isJustAbove ? bounceUpCooldowns_ : bounceDownCooldowns_;
    const Cooldowns& otherSide = isJustAbove ? bounceDownCooldowns_ : bounceUpCooldowns_;
    angle = isJustAbove ? straightUp : -straightUp;
    if (otherSide.isRunning(*other))
        angle = -angle;
    else
        thisSide.start(*other, sameSideSeconds);
}

bool SL::isBounceEnableWithTarget(const CarNode* other) const
{
    return std::ranges::none_of(tenderAry_, [other](const SLTender* tender) { return tender == other; });
}

Quad SL::getCarQuadPoints(const Rect& box, float /*heightScale*/) const
{
    return CarNode::getCarQuadPoints(box, flatFootprint);
}

} // namespace kart
