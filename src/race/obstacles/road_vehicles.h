#pragma once

#include "race/obstacles/obstacle.h"

namespace kart {

/// Traffic. It follows its route from the moment it is first seen.
class RoadVehicle : public Obstacle {
public:
    Quad getCarQuadPoints(const engine::Rect& box, float /*heightScale*/) const override
    {
        return CarNode::getCarQuadPoints(box, flatFootprint);
    }

protected:
    void tune(float performance, float weight)
    {
        powerStatic = {
            .speed = 2.5F, .performance = performance, .weight = weight, .handle = 2, .offroad = 5};
        solidPart_ = lowSolidPart;
    }
};

class Bus : public RoadVehicle {
    void setup() override { tune(3.0F, 5.0F); }
};

class Truck : public RoadVehicle {
    void setup() override { tune(3.5F, 7.0F); }
};

} // namespace kart
