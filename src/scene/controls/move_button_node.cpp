/*
 * Runs a left and a right side as one control of which at most one is held. The touch handlers
 * find the side under a finger and go through press() and release(), which keep the held side and
 * tell the delegate. update() then turns the held side into a signed velocity, negative for left,
 * and picks the pictures.
 */
#include "scene/controls/move_button_node.h"

#include "engine/render/sprite.h"
#include "engine/scene/stage.h"

using namespace engine;

namespace kart {

void MoveButtonNode::setSpriteL(Sprite* normal, Sprite* pressed, Node& parent)
{
    left_.set(normal, pressed, parent);
    // The pressed picture has to face the same way as the normal one. This follows set(), after
    // which the pressed picture must exist.
    left_.pressed->setFlipX(normal->isFlipX());
}

void MoveButtonNode::setSpriteR(Sprite* normal, Sprite* pressed, Node& parent)
{
    right_.set(normal, pressed, parent);
    right_.pressed->setFlipX(normal->isFlipX());
}

void MoveButtonNode::update(float dt)
{
    // The distance for this step if the whole window is to be crossed in `crossTime`. A width of
    // 480, a cross time of 2 and a dt of 1/60 give 4.
    const float full = winSize().width / (crossTime / dt);
    if (moveButtonType == MoveButtonType::Smoothed)
        velocity_ = smoothedVelocity_ = smooth(full, 5 * dt);
    else if (held_)
        velocity_ = isPressedL() ? -full : full;
    else
        velocity_ = 0;

    left_.show(isPressedL());
    right_.show(isPressedR());
}

float MoveButtonNode::smooth(float full, float step) const
{
    // Moves towards full speed by one step per call and stops there.
    if (isPressedL())
        return std::max(smoothedVelocity_ - step, -full);
    if (isPressedR())
        return std::min(smoothedVelocity_ + step, full);
    // With nothing held the velocity runs down to exactly 0 without overshooting: with a step of
    // 0.5, 2 becomes 1.5 and 0.3 becomes 0. The clamp needs a step that is not negative.
    return smoothedVelocity_ - std::clamp(smoothedVelocity_, -step, step);
}

void MoveButtonNode::onTouchesBegan(Touches touches)
{
    // While one side is held, a new finger changes nothing.
    if (held_)
        return;
    for (const Touch& touch : touches) {
        if (const auto side = sideAt(touch.location))
            press(*side);
    }
}

void MoveButtonNode::onTouchesMoved(Touches touches)
{
    for (const Touch& touch : touches) {
        const auto side = sideAt(touch.location);
        if (!side)
            continue;
        if (held_ == side) {
            report(TouchStatus::Moved, *side);
            continue;
        }
        // A finger that slides across ends the old side before the new one begins, so the delegate
        // gets the two events in that order.
        if (held_)
            release();
        press(*side);
    }
}

void MoveButtonNode::onTouchesEnded(Touches touches)
{
    for (const Touch& touch : touches) {
        if (sideAt(touch.location))
            release();
    }
}

void MoveButtonNode::forceInActiveIfNotContainsPoint(Touches touches, bool onlyIfOutside)
{
    // Either side counts as inside, as a change of sides is the business of onTouchesMoved().
    const bool isTouched = isAnyInside(touches, touchRectL_) || isAnyInside(touches, touchRectR_);
    if (held_ && !(onlyIfOutside && isTouched))
        release();
}

std::optional<MoveButtonNode::Side> MoveButtonNode::sideAt(Point location) const
{
    // Left is tested first and wins where both rectangles contain the point.
    if (touchRectL_.contains(location))
        return Side::Left;
    if (touchRectR_.contains(location))
        return Side::Right;
    return std::nullopt;
}

void MoveButtonNode::press(Side side)
{
    held_ = side;
    report(TouchStatus::Began, side);
}

void MoveButtonNode::release()
{
    // The held side is cleared before the delegate is called, so the delegate already finds
    // nothing pressed. If nothing was held, the end is reported for the left side.
    report(TouchStatus::Ended, std::exchange(held_, std::nullopt).value_or(Side::Left));
}

void MoveButtonNode::report(TouchStatus status, Side side)
{
    if (onTouchDelegate_)
        onTouchDelegate_->onTouchMoveButton(status, this, side);
}

} // namespace kart
