#include "race/obstacles/sl_tender.h"

#include "save/player_status.h"

using namespace engine;

namespace kart {

void TenderSprite::setDepth(float depth)
{
    const SL* locomotive = tenderNode ? tenderNode->parentSL : nullptr;
    setVertexZ(locomotive ? locomotive->getVertexZFromIndex(tenderNode->index) : depth);
}

void SLTender::setup()
{
    SL::setup();
    collisionCheckFlags = CollisionPass::Cars;
    defaultY_ = carShadow->getPositionY();
    if (auto* body = dynamic_cast<TenderSprite*>(carSprite.get()))
        body->tenderNode = this;
}

Animation* SLTender::getAnimation() const
{
    return wheelAnimation("sl_tender", {0, 0, 212, 218});
}

void SLTender::drag(float distance)
{
    carShadow->setPosition({carShadow->getPositionX() + distance, defaultY_});
}

void SLTender::updateAfterCollide(float dt)
{
    SL::updateAfterCollide(dt);
    keepDepthBeforeTheRace();
}

/// Only a locomotive that runs drags its tenders, and turns their wheels.
bool SLTender::isIdleUnseen() const
{
    return SL::isIdleUnseen() && !(parentSL && parentSL->mayRunInThisFrame());
}

/// Before the race a tender's body takes its depth from the locomotive in every frame.
void SLTender::catchUpWheels(std::span<const float> frameTimes)
{
    SL::catchUpWheels(frameTimes);
    keepDepthBeforeTheRace();
}

float SLTender::wakeLine() const
{
    return parentSL ? parentSL->wakeLine() : SL::wakeLine();
}

/// Before the race no car counts as on screen, so nothing else gives the body a depth.
void SLTender::keepDepthBeforeTheRace()
{
    if (parentSL && !PlayerStatus::getInstance()->isRacing)
        carSprite->setDepth(parentSL->carSprite->getVertexZ());
}

void SLTender::onCollideWithOtherCar(CarNode* other, Point /*contact*/)
{
    if (parentSL)
        parentSL->collisionCheckedCars.push_back(other);
}

} // namespace kart
