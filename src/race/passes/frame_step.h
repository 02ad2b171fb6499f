#pragma once

#include "engine/core/geometry.h"
#include "race/passes/height_pass.h"
#include "race/passes/pickup_pass.h"
#include "race/passes/segment_pass.h"

#include <cstdint>
#include <vector>

namespace kart {

class CarNode;

/// Takes all the cars of a race through one frame, in three passes: each moves, then they collide with
/// each other, then with the course. An obstacle that has never been near the screen and rests is left
/// out while its maps are neither on the screen nor under a car that moves, nor next to one of those:
/// until then a frame would change nothing about it.
///
/// What is left out costs a frame nothing: it waits on the lists of its maps, and is judged again only
/// when one of those wakes, or when the car that the camera follows reaches its `CarNode::wakeLine`.
class FrameStep {
public:
    explicit FrameStep(RaceWorld& world);

    void run(float dt);
    /// Stands new cars on the course: they find their maps and their depth, but drive nowhere.
    void settle();
    /// Before the car leaves the race.
    void forget(CarNode* car);
    /// Before all the cars leave the race.
    void forgetAll();

private:
    /// A car that waits until the car that the camera follows comes as far as `x`.
    struct Lookout {
        float x;
        CarNode* car;
    };

    void leaveOutIdleObstacles();
    void startWaitingAnew();
    /// After every car has been judged anew: those that take part, in the race's order.
    void listCarsInFrame();
    void takeDueLookouts();
    void noteLookoutsDrawn();
    void wakeMapsNear(const CourseMap* map);
    void bringBack(CarNode* car);
    void putInFrame(CarNode* car);
    /// On the lists of its maps, and among the lookouts when it has a wake line.
    void file(CarNode* car);
    void unfileFromMaps(CarNode* car);
    /// Where the car goes among cars in the race's order.
    static std::vector<CarNode*>::iterator inRaceOrder(std::vector<CarNode*>& cars, const CarNode* car);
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
    std::vector<std::size_t> awakeMaps_;
    /// By map index: the cars left out that stand on it.
    std::vector<std::vector<CarNode*>> waitingOnMap_;
    /// Of the cars left out, those with a wake line, the nearest last.
    std::vector<Lookout> lookouts_;
    /// Of the cars left out, those that still take a turn in the last pass, in the race's order.
    std::vector<CarNode*> turnsWhileLeftOut_;
    /// What the wake lines were drawn for.
    const CarNode* lookoutTarget_ = nullptr;
    engine::Transform lookoutScale_;
    std::uint64_t carsSeen_ = 0;
    /// Scratch: the cars to judge in this frame, and whether each may wait.
    std::vector<CarNode*> judged_;
    std::vector<bool> mayWait_;
    std::vector<CarNode*> woken_;
    /// Degrees off the course's direction, either way.
    float prevPlayerHeading_ = 0;
};

} // namespace kart
