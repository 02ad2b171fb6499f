/*
 * Turns a finger's place relative to a disc into a velocity and a thumb position. A touch that
 * begins on the disc leaves its id in touchId_, and later moves and ends count only if they carry
 * that id. deflectTowards does the arithmetic for all three, and the end of a touch uses it with
 * the centre as its target.
 */
#include "toolkit/widgets/vokt_joystick.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {

VoktJoystick* VoktJoystick::create(Point position, std::string_view baseFrame, float baseRadius,
                                   std::string_view thumbFrame, float thumbRadius, Node* parent)
{
    return makeWithInit<VoktJoystick>(position, baseFrame, baseRadius, thumbFrame, thumbRadius, parent);
}

bool VoktJoystick::init(Point position, std::string_view baseFrame, float baseRadius,
                        std::string_view thumbFrame, float thumbRadius, Node* parent)
{
    base_ = Sprite::createFromFrameName(baseFrame);
    thumb_ = Sprite::createFromFrameName(thumbFrame);
    if (!base_ || !thumb_)
        return false;

    baseRadius_ = baseRadius;
    thumbRadius_ = thumbRadius;
    // From corner to centre: position (20, 20) with a radius of 50 gives (70, 70).
    center_ = position + Point{baseRadius, baseRadius};
    setTouchEnabled(true);

    Node& holder = parent ? *parent : *this;
    base_->setPosition(center_);
    holder.addChild(base_, 0);
    holder.addChild(thumb_, 1);
    // Needs both the thumb and center_, so it comes after they are set.
    reset();
    return true;
}

void VoktJoystick::reset()
{
    isPressed_ = false;
    velocity = {};
    touchId_ = noTouch;
    thumb_->setPosition(center_);
}

void VoktJoystick::updateThumbPosition(float angle, float distance)
{
    thumb_->setPosition(center_ + unitVector(angle) * distance);
}

void VoktJoystick::onTouchesBegan(Touches touches)
{
    // Only the first touch of the group is considered. Its id replaces an earlier one.
    if (touches.empty() || !isOnDisc(touches.front().location))
        return;
    isPressed_ = true;
    touchId_ = touches.front().id;
    deflectTowards(touches.front().location);
}

void VoktJoystick::onTouchesMoved(Touches touches)
{
    // isPressed_ is tested too, because setIsPressed can clear it while the id still matches.
    if (const Touch* touch = findHoldingTouch(touches); touch && isPressed_)
        deflectTowards(touch->location);
}

void VoktJoystick::onTouchesEnded(Touches touches)
{
    if (!findHoldingTouch(touches))
        return;
    // Aiming at the centre gives an offset of 0, which clears the velocity and brings the thumb
    // back.
    if (isPressed_)
        deflectTowards(center_);
    isPressed_ = false;
    touchId_ = noTouch;
}

bool VoktJoystick::isOnDisc(Point location) const
{
    // The location is used without conversion, so it must be in the same space as center_.
    const Point offset = location - center_;
    return std::hypot(static_cast<double>(offset.x), static_cast<double>(offset.y)) <= baseRadius_;
}

const Touch* VoktJoystick::findHoldingTouch(Touches touches) const
{
    for (const Touch& touch : touches) {
        if (touch.id == touchId_)
            return &touch;
    }
    return nullptr;
}

void VoktJoystick::deflectTowards(Point location)
{
    Point offset = location - center_;
    const float reach = length(offset);
    thumbAngle_ = angleOf(offset);
    // Beyond the rim only the direction counts. With a base radius of 50 and a thumb radius of 30,
    // a finger 80 to the right gives a velocity of (1, 0) and a thumb distance of 30. At 40 the
    // velocity is 0.8, but the thumb is still at 30.
    if (reach > baseRadius_)
        offset = unitVector(thumbAngle_) * baseRadius_;

    const Point share = offset / baseRadius_;
    // Clamped because rounding in the unit vector could put an axis slightly past 1.
    velocity = {std::clamp(share.x, -1.0F, 1.0F), std::clamp(share.y, -1.0F, 1.0F)};
    thumbDistance_ = std::min(reach, thumbRadius_);
    updateThumbPosition(thumbAngle_, thumbDistance_);
}

} // namespace kart
