/*
 * Drives an obstacle only while the race runs and once it may start. It is marked as spent when it
 * is off the screen and either dead or out of route. Entering the stage calls the virtual `setup`,
 * so an override that does not call this one also takes over the shadow and visibility settings.
 */
#include "race/obstacles/obstacle.h"

#include "race/karts/placement.h"
#include "save/player_status.h"

#include <algorithm>

using namespace engine;

namespace kart {

void Obstacle::onEnter()
{
    CarNode::onEnter();
    setup();
}

void Obstacle::setup()
{
    carShadow->setScaleY(0.5F);
    carShadowForDisp->setVisible(true);
    carSprite->setVisible(true);
}

void Obstacle::autoDrive(float dt)
{
    if (!PlayerStatus::getInstance()->isRacing)
        return;
    isFrameinOnce = isFrameinOnce || isFramein;
    if (!isAutoDriveStartable())
        return;
    CarNode::autoDrive(dt);
    // An empty route counts only after the obstacle has been seen, as a subclass may start driving
    // before that.
    if (!isFramein && (isDead || (isFrameinOnce && route_.hasEmptyRoute())))
        dust();
}

Point Obstacle::steerToward(Point target) const
{
    return convertToVelocity(target, worldBoxOf(carShadow).center());
}

void Obstacle::updateAfterCollide(float dt)
{
    CarNode::updateAfterCollide(dt);
    hasBeenNear_ = hasBeenNear_ || isFramein || isFrameinReal;
    if (!PlayerStatus::getInstance()->isRacing)
        return;
    hideBatchWhenIdle();
    carShadowForDisp->setVisible(false);
}

void Obstacle::hideBatchWhenIdle()
{
    Node* batch = carShadow->getParent();
    if (!batch->isVisible()) {
        batch->setVisible(isFrameinReal);
        return;
    }
    batch->setVisible(
        std::ranges::any_of(batch->getChildren(), [](Node* sprite) { return sprite->isVisible(); }));
}

} // namespace kart
