/*
 * Builds the buttons that a scheme has frames for, places them, and stands between the touch input
 * and one delegate. Touches go down to each button, which tests its own rectangles; the buttons
 * call back with their status, and the layer translates that into a ButtonKind for the delegate. A
 * missing button is a null pointer, which the queries and setters check for.
 */
#include "scene/controls/controller_layer.h"

#include "app/globals.h"
#include "engine/scene/stage.h"
#include "toolkit/layout.h"

using namespace engine;

namespace kart {
namespace {

// A gives 0 and Y gives 3. The move kinds lie before A, so the unsigned subtraction wraps to a
// huge number, which getActionButton() rejects by its bounds check.
std::size_t slotOf(ButtonKind kind)
{
    return static_cast<std::size_t>(kind) - static_cast<std::size_t>(ButtonKind::A);
}

// Null stands for "no such picture": for the off frame it means no button, for the on frame that
// the button gets no pressed picture of its own.
Sprite* spriteIfNamed(std::string_view frameName)
{
    return frameName.empty() ? nullptr : Sprite::createFromFrameName(frameName);
}

Rect scaledAboutCenter(const Rect& rect, float factor)
{
    // The lower limit keeps a negative factor from giving a negative size. A 40 by 40 rectangle
    // around (100, 100) with factor 1.5 becomes 60 by 60 from (70, 70).
    const Size size = rect.size * std::max(factor, 0.0F);
    return {rect.center() - size.center(), size};
}

} // namespace

ControllerLayer* ControllerLayer::create(Node& pictureParent, const ControllerFrames& frames)
{
    return make<ControllerLayer>(pictureParent, frames);
}

ControllerLayer::ControllerLayer(Node& pictureParent, const ControllerFrames& frames)
{
    addMoveButton(pictureParent, frames.left, frames.right);

    const auto leftOf = [](float edge, float height) {
        return Point{edge - xs(100) * controllerScale, ys(height) * controllerScale};
    };
    // The order matters: B is placed from the left edge of A, and Y from that of X or A, so those
    // must exist first.
    addActionButton(ButtonKind::A, pictureParent, frames.a, leftOf(winSize().width, 120));
    // Without A the edge is 0 and B would land at a negative x, so a scheme with B needs A as
    // well.
    addActionButton(ButtonKind::B, pictureParent, frames.b, leftOf(leftEdgeOf(ButtonKind::A), 80));
    addActionButton(ButtonKind::X, pictureParent, frames.x, leftOf(winSize().width, 260));
    // Y goes beside X where there is one, as in the pedal scheme, and otherwise beside A.
    const ButtonKind besideY = getActionButtonX() ? ButtonKind::X : ButtonKind::A;
    addActionButton(ButtonKind::Y, pictureParent, frames.y, leftOf(leftEdgeOf(besideY), 220));
}

void ControllerLayer::addMoveButton(Node& pictureParent, ButtonFrames left, ButtonFrames right)
{
    Sprite* leftPicture = spriteIfNamed(left.off);
    Sprite* rightPicture = spriteIfNamed(right.off);
    // The move button needs both sides; with one off frame missing there is none at all.
    if (!leftPicture || !rightPicture)
        return;
    leftPicture->setPosition({xs(100), leftPicture->getContentSize().height / 2 + ys(20)});
    // Measured from the left picture, which therefore has to be placed first.
    rightPicture->setPosition(leftPicture->getPosition() +
                              Point{rightPicture->getContentSize().width / 2 + xs(100), 0});

    moveButtonNode_ = MoveButtonNode::create();
    moveButtonNode_->setSpriteL(leftPicture, spriteIfNamed(left.on), pictureParent);
    moveButtonNode_->setSpriteR(rightPicture, spriteIfNamed(right.on), pictureParent);
    // The touch areas depend on the window and not on the pictures. They meet at xs(175) and fill
    // the lower half of the height, so there is no dead strip between left and right.
    moveButtonNode_->setTouchRectL({0, 0, xs(175), winSize().height / 2});
    moveButtonNode_->setTouchRectR({xs(175), 0, xs(220), winSize().height / 2});
    moveButtonNode_->setOnTouchDelegate(this);
    addChild(moveButtonNode_);
}

void ControllerLayer::addActionButton(ButtonKind kind, Node& pictureParent, ButtonFrames frames,
                                      Point position)
{
    Sprite* picture = spriteIfNamed(frames.off);
    if (!picture)
        return;
    // Must come before the touch rectangle is set below, which is taken from the picture's
    // bounding box at this position.
    picture->setPosition(position);

    ActionButtonNode* button = ActionButtonNode::create();
    button->setSprite(picture, spriteIfNamed(frames.on), pictureParent);
    button->setOnTouchDelegate(this);
    // At a controllerScale of 1 the area is half as wide and half as high again as the picture, so
    // a finger slightly beside it still counts.
    button->setTouchRect(scaledAboutCenter(picture->getBoundingBox(), 1.5F * controllerScale));
    // The kind is kept as the child's tag, from which onTouchActionButton() reads it back.
    addChild(button, 0, static_cast<int>(kind));
    actionButtons_[slotOf(kind)] = button;
}

float ControllerLayer::leftEdgeOf(ButtonKind kind) const
{
    const ActionButtonNode* button = getActionButton(kind);
    // 0 when there is no such button.
    return button ? button->getSprite()->getBoundingBox().minX() : 0;
}

ActionButtonNode* ControllerLayer::getActionButton(ButtonKind kind) const
{
    return slotOf(kind) < actionButtons_.size() ? actionButtons_[slotOf(kind)] : nullptr;
}

bool ControllerLayer::isActive(ButtonKind kind) const
{
    if (kind == ButtonKind::MoveLeft)
        return moveButtonNode_ && moveButtonNode_->isPressedL();
    // The two sides share one node, so they are asked for separately; the other kinds each have
    // their own.
    if (kind == ButtonKind::MoveRight)
        return moveButtonNode_ && moveButtonNode_->isPressedR();
    const ActionButtonNode* button = getActionButton(kind);
    return button && button->isPressed();
}

float ControllerLayer::moveButtonVelocity() const
{
    return moveButtonNode_ ? moveButtonNode_->getVelocity() : 0;
}

void ControllerLayer::setMoveButtonVelocity(float crossTime)
{
    if (moveButtonNode_)
        moveButtonNode_->crossTime = crossTime;
}

MoveButtonType ControllerLayer::getMoveButtonType() const
{
    return moveButtonNode_ ? moveButtonNode_->moveButtonType : MoveButtonType::Instant;
}

void ControllerLayer::setMoveButtonType(MoveButtonType type)
{
    if (moveButtonNode_)
        moveButtonNode_->moveButtonType = type;
}

void ControllerLayer::resetVelocity()
{
    if (moveButtonNode_)
        moveButtonNode_->reset();
}

void ControllerLayer::update(float dt)
{
    forEachButton([dt](TouchButton& button) { button.update(dt); });
}

void ControllerLayer::onTouchesBegan(Touches touches)
{
    // Each button gets the whole list, so fingers on different buttons can press them in the same
    // call.
    forEachButton([touches](TouchButton& button) { button.onTouchesBegan(touches); });
}

void ControllerLayer::onTouchesMoved(Touches touches)
{
    forEachButton([touches](TouchButton& button) { button.onTouchesMoved(touches); });
    // onTouchesMoved() ignores touches outside a button's area. This second pass releases a held
    // button when none of the touches is inside it, as after a finger slid off.
    forEachButton([touches](TouchButton& button) { button.forceInActiveIfNotContainsPoint(touches, true); });
}

void ControllerLayer::onTouchesEnded(Touches touches)
{
    forEachButton([touches](TouchButton& button) { button.onTouchesEnded(touches); });
}

// The accelerator is held at the goal, where the controls go off. It must not still be held after a retry.
void ControllerLayer::onTouchesLost()
{
    // With `false` the empty list does not matter: whatever is held is released, and the delegate
    // hears of it as an ordinary end.
    forEachButton([](TouchButton& button) { button.forceInActiveIfNotContainsPoint({}, false); });
}

void ControllerLayer::onTouchActionButton(TouchStatus status, ActionButtonNode* button)
{
    // The cast relies on the tag that addActionButton() gave the button.
    if (onTouchDelegate_)
        onTouchDelegate_->onControllerTouch(status, static_cast<ButtonKind>(button->getTag()));
}

void ControllerLayer::onTouchMoveButton(TouchStatus status, MoveButtonNode* /*button*/,
                                        MoveButtonLeftOrRight side)
{
    const bool isLeft = side == MoveButtonLeftOrRight::Left;
    if (onTouchDelegate_)
        onTouchDelegate_->onControllerTouch(status, isLeft ? ButtonKind::MoveLeft : ButtonKind::MoveRight);
}

} // namespace kart
