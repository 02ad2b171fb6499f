#pragma once

namespace kart {

/// Asks for the low-resolution variant of a few kart values. No device that we ship on does.
inline bool isIphoneSD = false;

/// Turns design lengths into points. Every length and position of the game passes through here.
class PScaleUtil {
public:
    PScaleUtil() = delete;

    /// Keeps the ratio of the design size to the base size, which is 1 until then.
    static void initWithDisplaySize(float baseWidth, float baseHeight, float designWidth, float designHeight);

    /// Whether the window is exactly 480 by 320 points, either way round.
    static bool isIphone3();

    /// By the window rule a length is halved on that small window and unchanged on any other.
    /// Without the rule it is stretched by the ratio of the design size to the base size.
    static float xWithScale(float value, bool useWindowRule = true);
    static float yWithScale(float value, bool useWindowRule = true);
};

/// Short for `PScaleUtil::xWithScale`, for code that is full of lengths.
inline float xs(float value)
{
    return PScaleUtil::xWithScale(value);
}

/// Short for `PScaleUtil::yWithScale`.
inline float ys(float value)
{
    return PScaleUtil::yWithScale(value);
}

} // namespace kart
