#pragma once

// Endless actions that draw the eye to good news.

namespace engine {
class Action;
}

namespace kart {

/// Tints a node through the colours of the rainbow.
engine::Action* createRainbowTintAction(float secondsPerColor = 0.1F);
/// The slow blink of a "new" mark.
engine::Action* createNewMarkBlinkAction();

} // namespace kart
