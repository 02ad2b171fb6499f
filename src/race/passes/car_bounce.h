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

/// Moves a car, whose box is `light`, out of a `heavy` box along the axis on which the way is shorter,
/// unless something else already pushes it further.
void pushOut(CarNode* car, const engine::Rect& light, const engine::Rect& heavy);

} // namespace kart
