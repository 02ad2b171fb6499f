#pragma once

#include "engine/ui/menu.h"

#include <string_view>

namespace engine {
class SpriteBatch;
}

namespace kart {

/// The race's pause or retry button: a menu of one item, drawn in the batch of the controls.
class CornerButton : public engine::Menu {
public:
    CornerButton(std::string_view frameName, engine::Point position, engine::SpriteBatch* batch,
                 std::function<void()> onPress);

    /// Shows and enables the button, or hides and disables it.
    void setOffered(bool offered);

private:
    engine::MenuItemSprite* item_;
};

} // namespace kart
