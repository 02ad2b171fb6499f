/*
 * Offers two control schemes as buttons, each carrying a scaled-down picture of its joystick and
 * action buttons. The menu starts disabled and is switched on through setInputEnabled(). A press
 * disables it again and reports the tag to the delegate, and the back key reports the first scheme
 * by the same route. The layer does not close itself when a choice is made.
 */
#include "scene/menus/controller_selection_layer.h"

#include "engine/scene/stage.h"
#include "scene/controls/control_scheme.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/image_button.h"
#include "toolkit/widgets/vokt_joystick.h"

using namespace engine;

namespace kart {
namespace {

/// Puts a still picture of a scheme's controls on its button.
void addSample(MenuItem& item, ControllerType type)
{
    const ControlScheme& scheme = ControlScheme::of(type);
    VoktJoystick* joystick = scheme.createJoystick(xys(30, 5), 1, item);
    // This joystick is only a picture, and must not react to a finger meant for the button under
    // it.
    joystick->setTouchEnabled(false);
    joystick->getJoyStickBg()->setScale(0.7F);
    joystick->getJoyStickThumb()->setScale(0.7F);
    item.addChild(joystick);

    const struct {
        ButtonKind kind;
        Point position;
    } places[] = {
        {ButtonKind::A, xys(750, 70)},
        {ButtonKind::B, xys(650, 70)},
        {ButtonKind::X, xys(750, 147.5F)},
        {ButtonKind::Y, xys(250, 100)},
    };
    ControllerLayer* buttons = ControllerLayer::create(item, scheme.buttons);
    for (const auto& [kind, position] : places) {
        // A scheme need not have all four buttons; a kind that it lacks is skipped.
        if (const ActionButtonNode* button = buttons->getActionButton(kind)) {
            button->getSprite()->setScale(0.625F);
            button->getSprite()->setPosition(position);
        }
    }
    item.addChild(buttons);
}

} // namespace

ControllerSelectionLayer::ControllerSelectionLayer()
    : itemA_(createMuneItemSprite("btn_controller_a.png", ControllerSelectionLayerMenuTag::SchemeA)),
      itemB_(createMuneItemSprite("btn_controller_b.png", ControllerSelectionLayerMenuTag::SchemeB)),
      schemeMenu_(Menu::create({itemA_, itemB_}))
{
    // The title sits 170 above the centre and the menu 270 below the title, which puts the menu
    // 100 below the centre.
    const Sprite* title = placeFrame(*this, "controller_selection.png", winSize().center() + xys(0, 170));
    place(*this, schemeMenu_, title->getPosition() - xys(0, 270));
    schemeMenu_->setEnabled(false);
    schemeMenu_->alignItemsVertically(ys(10));
    addSample(*itemA_, ControllerType::Stick);
    addSample(*itemB_, ControllerType::Pedals);
}

MenuItem* ControllerSelectionLayer::createMuneItemSprite(std::string_view frameName,
                                                         ControllerSelectionLayerMenuTag tag)
{
    // The menu does not exist yet when the items are made, so the callback captures this and reads
    // schemeMenu_ only when a button is pressed.
    const auto onPress = [this, tag](MenuItem*) {
        // Disabled before the report, so that a second press cannot send another choice.
        schemeMenu_->setEnabled(false);
        choose(tag);
    };
    return createImageButton(frameName, onPress, static_cast<int>(tag));
}

void ControllerSelectionLayer::choose(ControllerSelectionLayerMenuTag tag)
{
    if (delegate_)
        delegate_->onControllerSelectionLayerClickMenu(this, tag);
}

void ControllerSelectionLayer::showFinished()
{
    Dialog::showFinished();
    // Starts the calls to update(), which keep the tint of the pictures in step with the buttons.
    scheduleUpdate();
}

void ControllerSelectionLayer::reportShow()
{
    if (delegate_)
        delegate_->onControllerSelectionLayerShow(this);
}

void ControllerSelectionLayer::reportDismissal()
{
    if (delegate_)
        delegate_->onControllerSelectionLayerDismiss(this);
}

void ControllerSelectionLayer::setInputEnabled(bool enabled)
{
    Dialog::setInputEnabled(enabled);
    schemeMenu_->setEnabled(enabled);
}

void ControllerSelectionLayer::update(float /*dt*/)
{
    for (const MenuItem* item : {itemA_, itemB_}) {
        // The joystick and the action buttons were added as children of the item, so they are
        // reached here without being stored. White takes the tint off again when the button is let
        // go.
        for (Node* picture : item->getChildren())
            picture->setColor(item->isSelected() ? pressedTint : colors::white);
    }
}

} // namespace kart
