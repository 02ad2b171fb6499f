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
    if (!isFramein && (isDead || (isFrameinOnce && route_.hasEmptyRoute())))
        isDust = true;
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
    // From the back: the obstacles that have not had this update yet are still showing.
    const auto& sprites = batch->getChildren();
    batch->setVisible(
        std::any_of(sprites.rbegin(), sprites.rend(), [](Node* sprite) { return sprite->isVisible(); }));
}

} // namespace kart
