#pragma once

#include <cstdint>

// What lies over the race. Depth decides what covers what, not the order of the nodes.

namespace kart {

constexpr float progressBarDepth = 20;
constexpr float countDownDepth = 20;
/// Less the placing, so that the leader's icon is in front.
constexpr float progressIconDepth = 25;
constexpr float flashDepth = 101;
/// Also of the HUD and the result.
constexpr float controlsDepth = 110;
/// The help, and the choice of controls.
constexpr float dialogDepth = 111;
constexpr float pauseMenuDepth = 240;

/// Of the buttons and the HUD.
constexpr std::uint8_t controlsOpacity = 204;

} // namespace kart
