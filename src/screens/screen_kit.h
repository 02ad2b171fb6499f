#pragma once

#include "engine/ui/menu.h"

#include <array>
#include <functional>
#include <string_view>

namespace engine {
class Sprite;
}

// The pieces that several screens are built from.

namespace kart {

class ScoreLabel;

/// What lies between a screen and whatever is shown over it.
constexpr engine::Rgba dimmerColor{0, 0, 0, 127};

/// A picture file in the middle of the window.
void addBackdrop(engine::Node& screen, std::string_view file);
/// A button that clicks, then does `action`.
engine::MenuItem* createClickingButton(std::string_view frameName, std::function<void()> action);
/// Three buttons in a row, in the upper right of the window.
engine::Menu* addTopMenu(engine::Node& screen, const std::array<engine::MenuItem*, 3>& buttons);

/// Writes the player's level on a plate, and answers the number's label.
ScoreLabel* addPlayerLevel(engine::Node& plate, int level);
/// Completes a lock's line "Lv20 & UP", which begins with `unit`. Answers the words at its end.
engine::Sprite* addRequiredLevel(const engine::Node& unit, int level, engine::Point alignment);

} // namespace kart
