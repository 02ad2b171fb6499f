#pragma once

#include "race/karts/quad.h"

namespace kart {

class CarNode;

/// A car's footprint in world space.
struct CarOutline {
    CarNode* car;
    Quad quad;
    engine::Point center;
    /// The longer side of its ground body.
    float reach;
};

/// Throws two touching cars apart, and pushes the lighter out of the heavier. Of equal cars, `a` gives way.
/// The sparks fly at `contact`.
void bounceApart(const CarOutline& a, const CarOutline& b, engine::Point contact);

} // namespace kart
