#include "race/obstacles/rock2.h"

#include "app/sound.h"
#include "race/karts/placement.h"
#include "race/race_world.h"
#include "save/player_status.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace engine;

namespace kart {
namespace {

constexpr float usualFallStartDistance = 1024;

} // namespace

void Rock2::updateBeforeCollide(float dt)
{
    const bool isRacing = PlayerStatus::getInstance()->isRacing;
    if (isRacing && fallSpeed_ == 0 && isKartNear())
        fallSpeed_ = CarNode::getFallVelocity();
    if (isRacing && isFrameinReal && !std::exchange(isFallSoundPlayed_, true))
        playOnScreen(EffectName::Fall);

    Rock::updateBeforeCollide(dt);
    if (isRacing)
        showHeightOfDrop();
}

float Rock2::fallGap() const
{
    if (!playerNode)
        return std::numeric_limits<float>::infinity();
    const float zoom = RaceWorld::getInstance()->getScalableNode()->getScaleX();
    const float apart = distance(worldPositionOf(carShadow), worldPositionOf(playerNode->carShadow));
    return apart * ((1 - zoom) + 1) - fallStartDistanceOrUsual();
}

float Rock2::fallStartDistanceOrUsual() const
{
    return fallStartDistance != 0 ? fallStartDistance : ys(usualFallStartDistance);
}

/// No kart comes a screen nearer in one frame, so the fall is never missed. The frame step watches the car
/// that the camera follows for it, so one that aims at another kart is never left out.
bool Rock2::isIdleUnseen() const
{
    const bool isKartWatched = !playerNode || playerNode == RaceWorld::getInstance()->getCameraTarget();
    return isKartWatched && !hasBeenNear() && isAir && fallSpeed_ == 0 && lagBehindCamera() <= 0 &&
           fallGap() > xs(widestScreen);
}

float Rock2::wakeLine() const
{
    if (!playerNode)
        return Rock::wakeLine();
    const Node* course = RaceWorld::getInstance()->getScalableNode();
    const float zoom = course->getScaleX();
    // What a length along the course comes to at least, as the rock measures it.
    const float widening = leastStretchOf(course->nodeToWorldTransform()) * ((1 - zoom) + 1);
    if (!(widening > 0))
        return -std::numeric_limits<float>::infinity();
    const float reach = (fallStartDistanceOrUsual() + xs(widestScreen)) / widening;
    return std::min(Rock::wakeLine(), onCourse(carShadow).x - reach - xs(wakeMargin));
}

Point Rock2::getVelocityForDrive(float /*dt*/)
{
    return isAir && playerNode ? steerToward(worldBoxOf(playerNode->carSprite).center()) : Point{};
}

void Rock2::updateAfterCollide(float dt)
{
    Rock::updateAfterCollide(dt);
    isAutoDrive = isAir;
    carShadowForDisp->setVisible(isAir && isFramein);
    if (!isFramein)
        carSprite->setVisible(false);
    bringShadowForward();
}

void Rock2::landing()
{
    if (isAir)
        shatter();
    Rock::landing();
}

Quad Rock2::getCarQuadPoints(const Rect& box, float /*heightScale*/) const
{
    constexpr Rect twiceAsHigh{0, 0, 1, 2};
    return CarNode::getCarQuadPoints(partOf(box, twiceAsHigh), flatFootprint);
}

} // namespace kart
