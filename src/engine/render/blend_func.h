#pragma once

#include <cstdint>

namespace engine {

/// The values are OpenGL's, which is also how particle definitions store them.
enum class BlendFactor : std::uint16_t {
    Zero = 0,
    One = 1,
    SourceColor = 0x300,
    OneMinusSourceColor = 0x301,
    SourceAlpha = 0x302,
    OneMinusSourceAlpha = 0x303,
    DestinationAlpha = 0x304,
    OneMinusDestinationAlpha = 0x305,
    DestinationColor = 0x306,
    OneMinusDestinationColor = 0x307,
};

/// A drawn pixel becomes source x its factor + destination x its factor.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

namespace blend {
/// For colours already multiplied by their opacity, as every texture's are.
constexpr BlendFunc premultiplied{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
/// For colours that are not.
constexpr BlendFunc straight{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
constexpr BlendFunc additive{BlendFactor::SourceAlpha, BlendFactor::One};
constexpr BlendFunc replace{BlendFactor::One, BlendFactor::Zero};
} // namespace blend

} // namespace engine
