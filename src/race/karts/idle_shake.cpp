/*
 * Swings a body's anchor and width with two endless actions that are stepped by hand and write
 * into fields, which are then applied to the body. init must come first, as the other steps use
 * its actions.
 */
#include "race/karts/idle_shake.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/tween.h"
#include "engine/scene/node.h"

using namespace engine;

namespace kart {
namespace {

constexpr float halfPeriod = 0.0625F;
constexpr float levelAnchorY = 0.5F;
constexpr float raisedAnchorY = 0.45F;
constexpr float squeeze = 0.04F;

/// Goes from one value to the other and back for ever, when it is stepped by hand.
Speed* startSwing(Node* target, float from, float to, const Tween::Callback& callback)
{
    // Two halves of 0.0625 s make a swing of 0.125 s, eight a second.
    Sequence* swing = Sequence::create(
        {Tween::create(halfPeriod, from, to, callback), Tween::create(halfPeriod, to, from, callback)});
    Speed* action = Speed::create(RepeatForever::create(swing), 1.0F);
    action->start(target);
    return action;
}

} // namespace

void IdleShake::init(Node* body)
{
    spriteAnchorPoint_ = body->getAnchorPoint();
    currentScaleX_ = body->getScaleX();
    // The callbacks hold this object's address, so it must not move while the actions live. At
    // speed 0 the anchor is level, wherever the swing stopped.
    shakeAction_ = startSwing(body, levelAnchorY, raisedAnchorY, [this](float value) {
        spriteAnchorPoint_.y = shakeAction_->getSpeed() == 0 ? levelAnchorY : value;
    });
    scaleXAction_ = startSwing(body, currentScaleX_, currentScaleX_ - squeeze,
                               [this](float value) { currentScaleX_ = value; });
}

void IdleShake::setRunning(bool isRunning)
{
    shakeAction_->setSpeed(isRunning ? 1 : 0);
    scaleXAction_->setSpeed(isRunning ? 1 : 0);
}

void IdleShake::step(float dt)
{
    shakeAction_->step(dt);
    scaleXAction_->step(dt);
}

void IdleShake::level()
{
    // The next step may overwrite this, so call it between step and applyTo.
    spriteAnchorPoint_.y = levelAnchorY;
}

void IdleShake::applyTo(Node* body) const
{
    body->setAnchorPoint(spriteAnchorPoint_);
    body->setScaleX(currentScaleX_);
}

} // namespace kart
