#pragma once

#include "engine/core/random.h"

namespace kart {

/// A uniform random number between `min` and `max`, from one draw of the game's generator.
inline float fgRangeRand(float min, float max)
{
    const float share = static_cast<float>(engine::random::next()) * 0x1p-31F;
    return share * (max - min) + min;
}

} // namespace kart
