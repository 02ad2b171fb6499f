#pragma once

#include "engine/scene/stage.h"

#include <algorithm>

namespace kart {

/// Effects that go by the frame time take no more than this, so that a slow frame does not make them jump.
constexpr float longestFrameTime = 0.04F;

inline float cappedFrameTime()
{
    return std::min(engine::Stage::get().getDeltaTime(), longestFrameTime);
}

/// Lowers a timer or a drive, but not below 0.
inline void runDown(float& value, float amount)
{
    value = std::max(value - amount, 0.0F);
}

} // namespace kart
