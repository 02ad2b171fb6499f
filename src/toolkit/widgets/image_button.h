#pragma once

#include "engine/ui/menu_item.h"

#include <string_view>

namespace engine {
class Sprite;
}

namespace kart {

/// How a button darkens under a finger.
constexpr engine::Color pressedTint{153, 153, 153};

/// A second, darkened sprite of the same picture.
engine::Sprite* createPressedCopy(const engine::Sprite& normal);

/// A button that shows `normal`, and darkens while it is pressed. Null without a picture.
engine::MenuItemSprite* createImageButton(engine::Sprite* normal, engine::MenuItem::Callback callback,
                                          int tag = engine::noTag);
engine::MenuItemSprite* createImageButton(std::string_view frameName, engine::MenuItem::Callback callback,
                                          int tag = engine::noTag);

} // namespace kart
