#pragma once

#include "race/passes/height_pass.h"
#include "race/passes/pickup_pass.h"
#include "race/passes/segment_pass.h"

#include <vector>

namespace kart {

class CarNode;

/// Takes all the cars of a race through one frame, in three passes: each moves, then they collide with
/// each other, then with the course. An obstacle that has never been near the screen and rests is left
/// out while its maps are neither on the screen nor under a car that moves, nor next to one of those:
/// until then a frame would change nothing about it, but what little it would is done in its turn of the
/// last pass (`CarNode::updateLeftOut`).
class FrameStep {
public:
    explicit FrameStep(RaceWorld& world);

    void run(float dt);
    /// Stands new cars on the course: they find their maps and their depth, but drive nowhere.
    void settle();

private:
    void leaveOutIdleObstacles();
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
    SegmentPass segments_;
    PickupPass pickups_;
    HeightPass heights_;
    /// By map index: whether a car on it takes part in this frame.
    std::vector<bool> isMapAwake_;
    /// Degrees off the course's direction, either way.
    float prevPlayerHeading_ = 0;
};

} // namespace kart
