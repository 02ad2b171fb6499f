#pragma once

#include "app/globals.h"

#include <algorithm>

namespace kart {

/// The time that the race steps by. A slow frame slows the race down instead of letting karts leap.
/// An old device may take steps twice as long, though effects that go by the frame time keep to
/// `cappedFrameTime`.
inline float frameStepTime(float dt)
{
    return std::min(dt, isOldPlatform() ? 0.08F : 0.04F);
}

} // namespace kart
