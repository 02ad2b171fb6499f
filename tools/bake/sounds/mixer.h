#pragma once

#include "bake/sounds/recording.h"
#include "bake/sounds/score.h"

namespace bake {

/// Plays every note, with the echo. In a loop, what rings on past the last bar is laid over the first.
Recording mix(const Score& score);

} // namespace bake
