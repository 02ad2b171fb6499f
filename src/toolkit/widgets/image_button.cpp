/*
 * Builds menu buttons from a single picture, whose pressed look is a tinted second sprite of the
 * same frame. The tint of 153 out of 255 leaves 60% of each colour channel.
 */
#include "toolkit/widgets/image_button.h"

#include "engine/render/sprite.h"

using namespace engine;

namespace kart {

Sprite* createPressedCopy(const Sprite& normal)
{
    Sprite* pressed = Sprite::createFromFrame(normal.getFrame());
    pressed->setColor(pressedTint);
    return pressed;
}

MenuItemSprite* createImageButton(Sprite* normal, MenuItem::Callback callback, int tag)
{
    // Must come before `*normal` is read. It also covers the overload by name, which passes its
    // sprite on unchecked.
    if (!normal)
        return nullptr;
    MenuItemSprite* button = MenuItemSprite::create(normal, createPressedCopy(*normal), std::move(callback));
    button->setTag(tag);
    return button;
}

MenuItemSprite* createImageButton(std::string_view frameName, MenuItem::Callback callback, int tag)
{
    return createImageButton(Sprite::createFromFrameName(frameName), std::move(callback), tag);
}

} // namespace kart
