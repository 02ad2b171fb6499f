#pragma once

// What start-up finds out about the device.

namespace kart {

constexpr int unknownPlatformLevel = -1;

/// The Android platform level, or `unknownPlatformLevel`.
inline int sdkIntAndroid = unknownPlatformLevel;

/// Whether the device is old enough to need 16-bit textures and longer frame steps.
inline bool isOldPlatform()
{
    constexpr int lastOldLevel = 10;
    return sdkIntAndroid != unknownPlatformLevel && sdkIntAndroid <= lastOldLevel;
}

/// The size of the touch controls: 1 on a phone, and less on a tablet, where thumbs are no bigger.
inline float controllerScale = 1.0F;

inline bool isTablet = false;
inline bool isLandscapeDirection = false;

/// Whether going to the background pauses the sound effects too. A screen clears it when it opens
/// a Java view, so that its button sound plays out; the return to the foreground sets it again.
inline bool isPauseSoundsOnBackground = true;

} // namespace kart
