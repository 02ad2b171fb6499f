#pragma once

#include "engine/core/geometry.h"

namespace kart {

/// A kart's footprint on the course: the four corners that the collision passes test.
struct Quad {
    engine::Point lowerLeft;
    engine::Point lowerRight;
    engine::Point upperLeft;
    engine::Point upperRight;
};

} // namespace kart
