/*
 * Starts a locomotive when the camera's car comes near, moves a rod with its wheels, and spends
 * the train once it has run far off the screen. The rod is a sprite of its own beside the body:
 * `turnCrank` advances its angle when the wheel picture changes, and `rotateRod` places it.
 * Updates test `rod_` because it can be removed while the train lives on.
 */
#include "race/obstacles/sl_normal.h"

#include "engine/scene/stage.h"
#include "race/karts/placement.h"
#include "race/race_world.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace kart {
namespace {

constexpr Rect rodRect{0, 314, 216, 12};
constexpr Point crankOffset{40.5F, -119.5F};
constexpr Point mirroredCrankShift{-33, 0};
constexpr float crankRadius = 15;
constexpr float crankDegreesPerFrame = 45;

} // namespace

void SLNormal::setup()
{
    SL::setup();
    lastFrameX_ = carSprite->getTextureRect().minX();
    createRod();
}

void SLNormal::cleanup()
{
    removeRod();
    SL::cleanup();
}

Animation* SLNormal::getAnimation() const
{
    return wheelAnimation("sl_animation", {0, 0, 393, 314});
}

bool SLNormal::isAutoDriveStartable()
{
    // Once due, it stays started even if the gap opens again, until `reborn` clears it.
    isStarted_ = isStarted_ || isDue();
    return isStarted_;
}

bool SLNormal::isDue() const
{
    return gapToCameraTarget() < startDistance;
}

bool SLNormal::mayBeDue() const
{
    return gapToCameraTarget() < startDistance + widestScreen;
}

float SLNormal::gapToCameraTarget() const
{
    const CarNode* followed = RaceWorld::getInstance()->getCameraTarget();
    // Infinity without a followed car keeps both distance tests false, and the absolute value lets
    // a car on either side start the train.
    return followed ? std::abs(worldPositionOf(followed->carSprite).x - worldPositionOf(carSprite).x)
                    : std::numeric_limits<float>::infinity();
}

void SLNormal::updateAfterCollide(float dt)
{
    SL::updateAfterCollide(dt);
    if (rod_)
        updateRod();
    if (dustCheck())
        dust();
}

/// It waits only before it has set off, so it has stood where it is; and hidden, its rod has kept its depth.
void SLNormal::catchUpWheels(std::span<const float> frameTimes)
{
    bool hasTurned = false;
    for (const float dt : frameTimes) {
        turnWheels(dt);
        if (rod_ && turnCrank())
            hasTurned = true;
    }
    // One placing is enough, as the rod's position depends on the last angle and not on those
    // between.
    if (hasTurned)
        rotateRod();
}

float SLNormal::wakeLine() const
{
    const Node* course = RaceWorld::getInstance()->getScalableNode();
    // What a length along the course comes to at least in the window.
    const float stretch = leastStretchOf(course->nodeToWorldTransform());
    if (!(stretch > 0))
        return -std::numeric_limits<float>::infinity();
    const float x = course->convertToNodeSpace(worldPositionOf(carSprite)).x;
    // A stretch of 0.5 doubles the distance on the course, since two units there show as one in
    // the window.
    return x - (startDistance + widestScreen) / stretch - wakeMargin;
}

bool SLNormal::dustCheck() const
{
    // Heading left in a window 1024 wide, the body must be left of 512 - 2272 = -1760.
    return isStarted_ &&
           getHeading() * (worldPositionOf(carSprite).x - winSize().width / 2) > 2 * widestScreen;
}

bool SLNormal::fallFromMap()
{
    const bool falls = SL::fallFromMap();
    removeRod();
    return falls;
}

// Comes back two window widths ahead of the camera's car, instead of being spent, and must become
// due again.
void SLNormal::reborn()
{
    revive();
    isStarted_ = false;
    const CarNode* followed = RaceWorld::getInstance()->getCameraTarget();
    if (!followed)
        return;
    const Point ahead = worldPositionOf(followed->carSprite) + Point{2 * winSize().width, 0};
    const float x = carShadow->getParent()->convertToNodeSpace(ahead).x;
    carShadow->setPositionX(x);
    carSprite->setPositionX(x);
}

void SLNormal::createRod()
{
    rod_ = Sprite::createFromTexture(carSprite->getTexture(), rodRect);
    rod_->setAnchorPoint(carSprite->getAnchorPoint());
    rod_->setPosition(carSprite->getPosition() + crankOffset);
    rod_->setVisible(false);
    carSprite->getParent()->addChild(rod_);
    onCreatedRod(rod_);
    // Measured after `onCreatedRod`, so that a shift made there lasts: for the flipped train, x is
    // 40.5 - 33 = 7.5.
    rodOrigin_ = rod_->getPosition() - carSprite->getPosition();
    rotateRod();
}

void SLNormal::updateRod()
{
    turnCrank();
    rotateRod();
    rod_->setVertexZ(carSprite->getVertexZ());
    rod_->setVisible(carSprite->isVisible());
}

bool SLNormal::turnCrank()
{
    const float frameX = carSprite->getTextureRect().minX();
    const bool turns = frameX != std::exchange(lastFrameX_, frameX);
    // Eight changes of picture make a full turn: 315 + 45 = 360 wraps to 0.
    if (turns)
        rodAngle_ = std::fmod(rodAngle_ + crankDegreesPerFrame, 360.0F);
    return turns;
}

void SLNormal::rotateRod()
{
    // At 90 degrees the rod is 15 above its origin on a train heading left and 15 below on one
    // heading right, so the crank turns the way the wheels roll.
    const Point crank = unitVector(toRadians(-getHeading() * rodAngle_)) * crankRadius;
    rod_->setPosition(carSprite->getPosition() + rodOrigin_ + crank);
}

void SLNormal::removeRod()
{
    if (rod_)
        rod_->removeFromParent();
    rod_ = nullptr;
}

Animation* SLFlip::getAnimation() const
{
    return wheelAnimation("sl_animation2", {786, 0, 402, 314});
}

void SLFlip::onCreatedRod(Sprite* rod)
{
    rod->setFlipX(true);
    moveBy(rod, mirroredCrankShift);
}

} // namespace kart
