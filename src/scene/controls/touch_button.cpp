/*
 * Keeps the two sprites of a button together and shows one of them at a time.
 */
#include "scene/controls/touch_button.h"

#include "app/globals.h"
#include "engine/render/sprite.h"
#include "scene/overlays.h"
#include "toolkit/widgets/image_button.h"

using namespace engine;

namespace kart {

void TouchButton::Pictures::set(Sprite* normalPicture, Sprite* pressedPicture, Node& parent)
{
    normal = normalPicture;
    pressed = pressedPicture ? pressedPicture : createPressedCopy(*normal);
    // The position is copied once, so a later move must set both sprites, as RaceControls does for
    // the jump button.
    pressed->setPosition(normal->getPosition());
    pressed->setVisible(false);
    for (Sprite* picture : {normal, pressed}) {
        picture->setOpacity(controlsOpacity);
        picture->setScale(controllerScale);
        parent.addChild(picture);
    }
}

void TouchButton::Pictures::show(bool isPressed) const
{
    // A side whose pictures were never set has nothing to show.
    if (!normal)
        return;
    normal->setVisible(!isPressed);
    pressed->setVisible(isPressed);
}

} // namespace kart
