#pragma once

#include "engine/core/geometry.h"
#include "race/passes/height_pass.h"
#include "race/passes/pickup_pass.h"
#include "race/passes/segment_pass.h"

namespace kart {

class CarNode;
class CarsInFrame;

/// Takes all the cars of a race through one frame, in three passes: each moves, then they collide with
/// each other, then with the course. The passes walk the cars in the frame (`CarsInFrame`), which leaves
/// out the obstacles that nothing comes near.
class FrameStep {
public:
    FrameStep(RaceWorld& world, CarsInFrame& carsInFrame);

    void run(float dt);
    /// Stands new cars on the course: they find their maps and their depth, but drive nowhere.
    void settle();

private:
    void moveCar(CarNode* car, float dt);
    float stepTimeOf(const CarNode* car, float dt) const;
    void markFraming(CarNode* car, const engine::Rect& worldBox) const;
    void findMapsUnder(CarNode* car, const engine::Rect& worldBox);
    void countPlayerUsage();

    template <class Pass>
    void forEachCarInRace(Pass pass);
    void collideWithCars(CarNode* car, float dt);
    bool isThrownOverAJoin(const CarNode* car) const;
    void collideWithCourse(CarNode* car, float dt);
    void keepRebornPlayerOnCourse(CarNode* car, const engine::Rect& worldBox) const;

    RaceWorld& world_;
    CarsInFrame& carsInFrame_;
    SegmentPass segments_;
    PickupPass pickups_;
    HeightPass heights_;
    /// Degrees off the course's direction, either way.
    float prevPlayerHeading_ = 0;
};

} // namespace kart
