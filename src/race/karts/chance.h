#pragma once

#include "engine/core/random.h"

namespace kart {

/// One of 0 to `count` - 1, each as likely as the others.
inline int randomBelow(int count)
{
    return static_cast<int>(count * engine::random::nextDouble());
}

} // namespace kart
