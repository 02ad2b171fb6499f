/*
 * Builds the button layer and the joystick for one controller type, and turns their state into a
 * drive input. The constructor must make both, since getDriveInput and setEnabled use them without
 * a null check. With pedals the buttons set the throttle and the stick just steers; otherwise the
 * stick gives both axes.
 */
#include "scene/controls/race_controls.h"

#include "app/globals.h"
#include "scene/overlays.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/vokt_joystick.h"

using namespace engine;

namespace kart {
namespace {

// Faint, so that the road shows through.
constexpr std::uint8_t restingOpacity = 95;

} // namespace

RaceControls::RaceControls(ControllerType type, Node& pictureParent, ControllerTouchDelegate* delegate)
    : type_(type)
{
    addButtons(pictureParent, delegate);
    addJoystick(pictureParent);
    // With pedals the stick's sideways travel means nothing, so a timer keeps the thumb centred in
    // x.
    if (hasPedals())
        schedule("limitThumb", [this](float) { limitJoyStickThumpPosition(); });
}

void RaceControls::addButtons(Node& pictureParent, ControllerTouchDelegate* delegate)
{
    controllerLayer_ = ControllerLayer::create(pictureParent, getScheme().buttons);
    // The right thumb is busy with the pedals, so the jump button goes beside the stick.
    if (ActionButtonNode* jump = controllerLayer_->getActionButtonY()) {
        // Both looks move together, and the touch rect is taken after the move, or touches would
        // still count at the old place.
        jump->getSprite()->setPosition(xys(320, 80));
        jump->getPressedSprite()->setPosition(xys(320, 80));
        jump->setTouchRect(jump->getSprite()->getBoundingBox());
    }
    controllerLayer_->setOnTouchDelegate(delegate);
    controllerLayer_->forEachActionButton(
        [](ActionButtonNode& button) { button.getSprite()->setOpacity(restingOpacity); });
    addChild(controllerLayer_);
}

void RaceControls::addJoystick(Node& pictureParent)
{
    joystick_ = getScheme().createJoystick(xys(40, 20) * controllerScale, controllerScale, pictureParent);
    for (Sprite* picture : {joystick_->getJoyStickBg(), joystick_->getJoyStickThumb()}) {
        picture->setScale(controllerScale);
        picture->setVertexZ(controlsDepth);
        picture->setOpacity(restingOpacity);
    }
    addChild(joystick_);
}

Point RaceControls::getDriveInput() const
{
    Point input = joystick_->velocity;
    if (!hasPedals())
        return input;
    // A wins when both pedals are held. With A down and the stick at (0.3, -0.5) the answer is (1,
    // -0.5); with neither pedal x is 0.
    if (controllerLayer_->isActive(ButtonKind::A))
        input.x = 1;
    else
        input.x = controllerLayer_->isActive(ButtonKind::B) ? -1 : 0;
    return input;
}

void RaceControls::setEnabled(bool enabled)
{
    joystick_->getJoyStickThumb()->setVisible(enabled);
    joystick_->getJoyStickBg()->setVisible(enabled);
    joystick_->setTouchEnabled(enabled);
    // Centring the stick on each switch keeps an old push from steering once the controls come
    // back.
    joystick_->reset();

    controllerLayer_->setIsTouchable(enabled);
    controllerLayer_->forEachActionButton(
        [enabled](ActionButtonNode& button) { button.setVisible(enabled); });
}

void RaceControls::limitJoyStickThumpPosition()
{
    joystick_->getJoyStickThumb()->setPositionX(joystick_->getCenter().x);
}

} // namespace kart
