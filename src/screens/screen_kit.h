#pragma once

#include "engine/ui/menu.h"

#include <array>
#include <string_view>

namespace engine {
class NineSliceSprite;
class Scene;
class Sprite;
} // namespace engine

// The pieces that several screens are built from.

namespace kart {

class ScoreLabel;

/// What lies between a screen and whatever is shown over it.
constexpr engine::Rgba dimmerColor{0, 0, 0, 127};

/// Changes screen through the usual fade.
void fadeTo(engine::Scene* screen);
void playButtonSound();

/// A picture file in the middle of the window.
void addBackdrop(engine::Node& screen, std::string_view file);
/// A help picture, placed for the window but not yet added to anything.
engine::Sprite* createHelpPage(std::string_view file);
/// Three buttons in a row, in the upper right of the window.
engine::Menu* addTopMenu(engine::Node& screen, const std::array<engine::MenuItem*, 3>& buttons);

/// The frame's sheet must be loaded.
engine::Size sizeOfFrame(std::string_view frameName);
/// A frame brought to `size` by stretching its part `middle`.
engine::NineSliceSprite* createStretched(std::string_view frameName, const engine::Rect& middle,
                                         engine::Size size);

/// A label that is exactly as wide as its number. The digit strip is described as for `ScoreLabel`.
ScoreLabel* createNumber(int number, std::string_view digitsFile, char firstCharacter, int glyphCount);
/// Writes the player's level on a plate, and answers the number's label.
ScoreLabel* addPlayerLevel(engine::Node& plate, int level);
/// Completes a lock's line "Lv20 & UP", which begins with `unit`. Answers the words at its end.
engine::Sprite* addRequiredLevel(const engine::Node& unit, int level, engine::Point alignment);

} // namespace kart
