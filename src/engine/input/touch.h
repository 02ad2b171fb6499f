#pragma once

#include "engine/core/geometry.h"

#include <span>

namespace engine {

/// One finger on the screen. Its places are in world space, in design points.
struct Touch {
    int id = 0; ///< The lowest number that was free when the finger came down.
    Point location;
    Point previousLocation;
    Point startLocation;

    Point delta() const { return location - previousLocation; }
};

using Touches = std::span<const Touch>;

} // namespace engine
