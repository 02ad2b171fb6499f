/*
 * Turns touches inside one rectangle into a held state and reports the changes to a delegate. The
 * touch handlers change the state through report() alone; the pictures follow at the next
 * update().
 */
#include "scene/controls/action_button_node.h"

#include "engine/render/sprite.h"
#include "scene/overlays.h"

using namespace engine;

namespace kart {

void ActionButtonNode::setSprite(Sprite* normal, Sprite* pressed, Node& parent)
{
    pictures_.set(normal, pressed, parent);
    // Needs a pressed picture to exist once set() has run, even if the caller passed null.
    pictures_.pressed->setOpacity(controlsOpacity / 2);
    pictures_.normal->setVertexZ(controlsDepth);
    pictures_.pressed->setVertexZ(controlsDepth);
}

Sprite* ActionButtonNode::getSprite() const
{
    return pictures_.normal;
}

Sprite* ActionButtonNode::getPressedSprite() const
{
    return pictures_.pressed;
}

void ActionButtonNode::setVisible(bool visible)
{
    TouchButton::setVisible(visible);
    // The button may be shown or hidden before it has pictures.
    if (!pictures_.normal)
        return;
    pictures_.normal->setVisible(visible);
    // Hidden in both cases; update() brings it back if the button is held.
    pictures_.pressed->setVisible(false);
}

void ActionButtonNode::update(float /*dt*/)
{
    if (isVisible())
        pictures_.show(isPressed_);
}

void ActionButtonNode::onTouchesBegan(Touches touches)
{
    // A second finger on a held button does not begin a second press.
    if (!isPressed_ && isAnyInside(touches, touchRect_))
        report(TouchStatus::Began);
}

void ActionButtonNode::onTouchesMoved(Touches touches)
{
    // For a finger that slid in from outside, the first move inside counts as the beginning.
    if (onTouchDelegate_ && isAnyInside(touches, touchRect_))
        report(isPressed_ ? TouchStatus::Moved : TouchStatus::Began);
}

void ActionButtonNode::onTouchesEnded(Touches touches)
{
    if (isAnyInside(touches, touchRect_))
        report(TouchStatus::Ended);
}

void ActionButtonNode::forceInActiveIfNotContainsPoint(Touches touches, bool onlyIfOutside)
{
    // With `onlyIfOutside` false, a held button is released wherever the fingers are.
    if (isPressed_ && !(onlyIfOutside && isAnyInside(touches, touchRect_)))
        report(TouchStatus::Ended);
}

void ActionButtonNode::report(TouchStatus status)
{
    // The state changes before the call, so a delegate that asks isPressed() gets the new answer.
    isPressed_ = status != TouchStatus::Ended;
    if (onTouchDelegate_)
        onTouchDelegate_->onTouchActionButton(status, this);
}

} // namespace kart
