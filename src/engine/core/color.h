#pragma once

#include <cstdint>

namespace engine {

/// A tint. White leaves a picture as it is.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Color&) const = default;
};

/// A colour with its opacity.
struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Rgba&) const = default;
};

/// A colour with its opacity, each channel from 0 to 1.
struct RgbaF {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr bool operator==(const RgbaF&) const = default;
};

namespace colors {
constexpr Color white{255, 255, 255};
constexpr Color black{0, 0, 0};
constexpr Color gray{166, 166, 166};
constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};
constexpr Color yellow{255, 255, 0};
constexpr Color orange{255, 127, 0};
constexpr Color magenta{255, 0, 255};
} // namespace colors

} // namespace engine
