#pragma once

#include "engine/core/geometry.h"
#include "engine/render/image.h"

#include <gmock/gmock.h>

#include <initializer_list>
#include <ostream>
#include <string_view>

namespace engine {
class Texture;

void PrintTo(Rgba color, std::ostream* out);
} // namespace engine

namespace support {

/// Colours to paint test pictures with, and the letters that stand for them.
namespace ink {
constexpr engine::Rgba red{255, 0, 0, 255};       // R
constexpr engine::Rgba green{0, 255, 0, 255};     // G
constexpr engine::Rgba blue{0, 0, 255, 255};      // B
constexpr engine::Rgba yellow{255, 255, 0, 255};  // Y
constexpr engine::Rgba white{255, 255, 255, 255}; // W
constexpr engine::Rgba black{0, 0, 0, 255};       // K
constexpr engine::Rgba haze{255, 255, 255, 128};  // h
constexpr engine::Rgba clear{0, 0, 0, 0};         // .
} // namespace ink

/// A picture spelt in ink letters, a text for each row from the top.
engine::Image imageOf(std::initializer_list<std::string_view> rows);
/// The same as a texture that stays sharp at any scale.
engine::Texture* textureOf(std::initializer_list<std::string_view> rows);

/// The pixel of a frame at a place counted from the bottom left, as in a scene.
engine::Rgba pixelAt(const engine::Image& frame, int x, int y);
/// A part of a frame, from the bottom left, spelt as for `imageOf`. Black is '.' and what is no ink '?'.
std::vector<std::string> spell(const engine::Image& frame, int left, int bottom, int width, int height);
/// The box round all that is not black, from the bottom left.
engine::Rect paintedBox(const engine::Image& frame);

/// Matches a pixel whose every channel is within `tolerance` of the colour's.
testing::Matcher<engine::Rgba> isColor(engine::Rgba color, int tolerance = 2);

} // namespace support
