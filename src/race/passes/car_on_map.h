#pragma once

#include "engine/core/geometry.h"

namespace kart {

class CarNode;
class CourseMap;

/// One car on one map in one frame. The segment pass fills it in, and the later passes go on from there.
struct CarOnMap {
    CourseMap* map = nullptr;
    CarNode* car = nullptr;
    float dt = 0;

    engine::Rect shadowBox{}; ///< of the ground body, in its parent's space
    engine::Rect mapRect{};   ///< the kart at the latest step of its sweep, in map space
    engine::Rect worldRect{}; ///< the same in world space
    /// Whether the car was swept. A parked obstacle is not, and needs no other checks either.
    bool needsMapChecks = false;
};

} // namespace kart
