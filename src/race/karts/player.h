#pragma once

#include "race/karts/car_node.h"

namespace kart {

/// The kart that the person drives.
class Player : public CarNode {
public:
    void calclatePerformancePoint();
    void calclateOffroadPoint();
    void calclateHandlingPoint(engine::Point position);
    void retry();

    /// Set while the segment pass asks for the footprint that it tests against slopes.
    bool isCollisionCheckForSlope = false;
};

} // namespace kart
