#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
#include <vector>

namespace kart {

class CarNode;
class CourseMap;
class RaceWorld;

/// The cars that take part in a frame's passes, in the race's order: all of the race's but the obstacles
/// left out. An obstacle that has never been near the screen and rests is left out while its maps are
/// neither on the screen nor under a car that takes part, nor next to one of those: until then a frame
/// would change nothing about it.
///
/// What is left out costs a frame nothing: it waits on the lists of its maps, and is judged again only
/// when one of those wakes, or when the car that the camera follows reaches its `CarNode::wakeLine`.
class CarsInFrame {
public:
    explicit CarsInFrame(RaceWorld& world) : world_(world) {}

    const std::vector<CarNode*>& get() const { return cars_; }

    /// A car joins the race, at the end of its order. The next frame judges every car anew.
    void add(CarNode* car);
    /// Before the car leaves the race.
    void remove(CarNode* car);
    /// Before all the cars leave the race.
    void clear();

    /// At the start of a frame: leaves out what idles far off, and brings back what something nears.
    void update();
    /// Gives their turn in the last pass to the cars left out that take one, up to those that come after
    /// `raceOrder` in the race's order. The turns begin anew with each `update`.
    void takeTurnsBefore(std::uint64_t raceOrder, float dt);

private:
    /// A car that waits until the car that the camera follows comes as far as `x`.
    struct Lookout {
        float x;
        CarNode* car;
    };

    void startWaitingAnew();
    void forgetAll();
    /// After every car has been judged anew: those that take part, in the race's order.
    void listCars();
    void takeDueLookouts();
    void noteLookoutsDrawn();
    void wakeMapsNear(const CourseMap* map);
    void bringBack(CarNode* car);
    void putInFrame(CarNode* car);
    /// On the lists of its maps, and among the lookouts when it has a wake line.
    void file(CarNode* car);
    void unfileFromMaps(CarNode* car);
    void unfileTurn(CarNode* car);
    /// Of the cars left out that share a turn, the last in the race's order takes it.
    void listTurnTakers();
    /// Where the car goes among cars in the race's order.
    static std::vector<CarNode*>::iterator inRaceOrder(std::vector<CarNode*>& cars, const CarNode* car);

    RaceWorld& world_;
    std::vector<CarNode*> cars_;
    /// Whether the race's cars have changed, other than by the removal of spent obstacles, since the last
    /// frame.
    bool isAnew_ = true;
    /// By map index: whether a car on it takes part in this frame.
    std::vector<bool> isMapAwake_;
    std::vector<std::size_t> awakeMaps_;
    /// By map index: the cars left out that stand on it.
    std::vector<std::vector<CarNode*>> waitingOnMap_;
    /// Of the cars left out, those with a wake line, the nearest last.
    std::vector<Lookout> lookouts_;
    /// Of the cars left out, those that take a turn in the last pass, in the race's order; and of those,
    /// the ones that take it for all that share it.
    std::vector<CarNode*> turnsWhileLeftOut_;
    std::vector<CarNode*> turnTakers_;
    bool areTurnTakersListed_ = true;
    std::size_t nextTurn_ = 0;
    /// What the wake lines were drawn for.
    const CarNode* lookoutTarget_ = nullptr;
    engine::Transform lookoutScale_;
    /// Scratch: the cars to judge in this frame, and whether each may wait.
    std::vector<CarNode*> judged_;
    std::vector<bool> mayWait_;
    std::vector<CarNode*> woken_;
};

} // namespace kart
