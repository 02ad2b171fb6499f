/*
 * Keeps the list of cars that take part in the frame and sets aside those that may idle unseen. A
 * car left out is filed under the maps it stands on and, if it has a finite or undefined wake
 * line, among the lookouts. `update` judges the cars in the frame and the due lookouts, wakes
 * maps, and moves cars between the two states. After it, `takeTurnsBefore` gives some of the
 * left-out cars their small update in race order. Adding a car or clearing the list makes the next
 * `update` build everything anew.
 */
#include "race/passes/cars_in_frame.h"

#include "race/karts/car_node.h"
#include "race/karts/placement.h"
#include "race/race_world.h"
#include "race/world/map_chain.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

using namespace engine;

namespace kart {

void CarsInFrame::add(CarNode* car)
{
    cars_.push_back(car);
    isAnew_ = true;
}

void CarsInFrame::remove(CarNode* car)
{
    // A car left out is still held by the filing lists, which would keep a pointer to it.
    if (car->isLeftOut) {
        unfileFromMaps(car);
        std::erase_if(lookouts_, [car](const Lookout& lookout) { return lookout.car == car; });
        unfileTurn(car);
    }
    std::erase(cars_, car);
}

void CarsInFrame::clear()
{
    forgetAll();
    cars_.clear();
    isAnew_ = true;
}

void CarsInFrame::forgetAll()
{
    // Both turn lists are emptied together, so `areTurnTakersListed_` stays right as it is.
    turnsWhileLeftOut_.clear();
    turnTakers_.clear();
    for (auto& waiting : waitingOnMap_)
        waiting.clear();
    lookouts_.clear();
}

/// No car crosses a whole map in one frame, so one that is left out cannot be reached before the next.
/// Only the cars in the frame and those whose wake line the camera's car has reached are judged; the rest
/// stay idle as they were, and come back when a map that they stand on wakes.
void CarsInFrame::update()
{
    const bool isAnew = std::exchange(isAnew_, false);
    if (isAnew) {
        startWaitingAnew();
    } else {
        // A copy, because `cars_` gains and loses cars while the judged ones are gone through.
        judged_.assign(cars_.begin(), cars_.end());
        takeDueLookouts();
    }

    for (const std::size_t index : awakeMaps_)
        isMapAwake_[index] = false;
    awakeMaps_.clear();
    std::ranges::for_each(world_.getMapChain().getVisibleMapAry(), [this](auto* map) { wakeMapsNear(map); });
    mayWait_.clear();
    for (const CarNode* car : judged_) {
        // A car on no map may not wait, since no map could wake it again.
        mayWait_.push_back(!car->currentMapAry.empty() && car->isIdleUnseen());
        if (!mayWait_.back())
            std::ranges::for_each(car->currentMapAry, [this](auto* map) { wakeMapsNear(map); });
    }
    for (const std::size_t index : awakeMaps_) {
        // Copied because `bringBack` erases from this very list. It also takes the car off its
        // other maps, so one that stands on two awake maps comes back once.
        woken_.assign(waitingOnMap_[index].begin(), waitingOnMap_[index].end());
        std::ranges::for_each(woken_, [this](CarNode* car) { bringBack(car); });
    }

    const auto isAwake = [this](const CourseMap* map) { return isMapAwake_[map->getIndex()]; };
    // Decided only after every judged car has woken its maps, since a later car may wake the map
    // of an earlier one.
    for (std::size_t index = 0; index < judged_.size(); ++index) {
        CarNode* car = judged_[index];
        if (mayWait_[index] && std::ranges::none_of(car->currentMapAry, isAwake)) {
            if (!isAnew && !car->isLeftOut)
                std::erase(cars_, car);
            car->leaveOut(true);
            file(car);
        } else if (car->isLeftOut) {
            car->leaveOut(false);
            unfileTurn(car);
            if (!isAnew)
                putInFrame(car);
        }
    }
    if (isAnew)
        listCars();
    if (!areTurnTakersListed_)
        listTurnTakers();
    nextTurn_ = 0;
}

void CarsInFrame::takeTurnsBefore(std::uint64_t raceOrder, float dt)
{
    // `nextTurn_` keeps its place between calls, so a car gets one turn at most per `update`. With
    // takers of order 3 and 7, a call with 5 runs the first and a call with 8 the second. The
    // orders must rise from call to call, and a taker whose order is not passed gets no turn.
    for (; nextTurn_ < turnTakers_.size() && turnTakers_[nextTurn_]->raceOrder < raceOrder; ++nextTurn_)
        turnTakers_[nextTurn_]->updateLeftOut(dt);
}

void CarsInFrame::listCars()
{
    cars_.clear();
    // `inRaceOrder` searches this list by halves, so the race's cars must come in rising
    // `raceOrder`.
    for (CarNode* car : world_.getCarAry()) {
        if (!car->isLeftOut)
            cars_.push_back(car);
    }
}

/// After the race's cars have changed, every car is judged, and what waits is filed again.
void CarsInFrame::startWaitingAnew()
{
    forgetAll();
    const std::size_t maps = world_.getMapChain().getTiledMapAry().size();
    waitingOnMap_.resize(maps);
    isMapAwake_.assign(maps, false);
    judged_.assign(world_.getCarAry().begin(), world_.getCarAry().end());
    noteLookoutsDrawn();
}

/// Judges again the cars whose wake line the camera's car has reached, or all of them when their lines no
/// longer hold: when the camera follows another car or the zoom has changed.
void CarsInFrame::takeDueLookouts()
{
    if (lookouts_.empty())
        return noteLookoutsDrawn();
    const Node* course = world_.getScalableNode();
    const CarNode* target = world_.getCameraTarget();
    const Transform toWorld = course->nodeToWorldTransform();
    // The shift of the transform is left out of the comparison: it changes as the course scrolls,
    // and would make every lookout due.
    const bool isRedrawn = target != lookoutTarget_ || toWorld.a != lookoutScale_.a ||
                           toWorld.b != lookoutScale_.b || toWorld.c != lookoutScale_.c ||
                           toWorld.d != lookoutScale_.d;
    // Wake lines are in the course's space, so the target's position is brought back into it.
    // Without a target only a line at minus infinity is due.
    const float reached = target ? toWorld.inverted().apply(worldPositionOf(target->carSprite)).x
                                 : -std::numeric_limits<float>::infinity();
    // The lines fall towards the back. With 900, 500 and 200 filed and 500 reached, 200 and 500
    // are taken and 900 stays.
    while (!lookouts_.empty() && (isRedrawn || lookouts_.back().x <= reached)) {
        CarNode* car = lookouts_.back().car;
        lookouts_.pop_back();
        // Off the maps, the car cannot also be brought back by a waking one in the same update.
        // Its turn stays filed until it is judged.
        unfileFromMaps(car);
        judged_.push_back(car);
    }
    noteLookoutsDrawn();
}

void CarsInFrame::noteLookoutsDrawn()
{
    lookoutTarget_ = world_.getCameraTarget();
    lookoutScale_ = world_.getScalableNode()->nodeToWorldTransform();
}

void CarsInFrame::wakeMapsNear(const CourseMap* map)
{
    const std::size_t index = map->getIndex();
    // Clamped to the course: map 0 of 5 wakes 0 and 1, map 4 wakes 3 and 4.
    const std::size_t last = std::min(index + 1, isMapAwake_.size() - 1);
    for (std::size_t near = index > 0 ? index - 1 : 0; near <= last; ++near) {
        if (!isMapAwake_[near]) {
            isMapAwake_[near] = true;
            awakeMaps_.push_back(near);
        }
    }
}

/// Its map has woken: back into the frame, where the next frame judges it.
void CarsInFrame::bringBack(CarNode* car)
{
    unfileFromMaps(car);
    std::erase_if(lookouts_, [car](const Lookout& lookout) { return lookout.car == car; });
    car->leaveOut(false);
    unfileTurn(car);
    putInFrame(car);
}

void CarsInFrame::putInFrame(CarNode* car)
{
    cars_.insert(inRaceOrder(cars_, car), car);
}

std::vector<CarNode*>::iterator CarsInFrame::inRaceOrder(std::vector<CarNode*>& cars, const CarNode* car)
{
    return std::ranges::upper_bound(cars, car->raceOrder, {},
                                    [](const CarNode* other) { return other->raceOrder; });
}

void CarsInFrame::file(CarNode* car)
{
    // A car judged again and still left out has kept its turn, so it must not be filed twice.
    if (car->turnWhileLeftOut() && std::ranges::find(turnsWhileLeftOut_, car) == turnsWhileLeftOut_.end()) {
        turnsWhileLeftOut_.insert(inRaceOrder(turnsWhileLeftOut_, car), car);
        areTurnTakersListed_ = false;
    }
    for (const CourseMap* map : car->currentMapAry)
        waitingOnMap_[map->getIndex()].push_back(car);
    // An infinite line cannot be reached, so such a car waits for its maps alone. An undefined one
    // would break the sorting; as minus infinity it is due in the next update.
    float line = car->wakeLine();
    if (line == std::numeric_limits<float>::infinity())
        return;
    if (std::isnan(line))
        line = -std::numeric_limits<float>::infinity();
    const auto nearer = std::ranges::upper_bound(lookouts_, line, std::greater{}, &Lookout::x);
    lookouts_.insert(nearer, {line, car});
}

void CarsInFrame::unfileFromMaps(CarNode* car)
{
    // Finds the entries by the car's present maps, so these must not change while it is left out,
    // or an old entry would stay behind.
    for (const CourseMap* map : car->currentMapAry)
        std::erase(waitingOnMap_[map->getIndex()], car);
}

void CarsInFrame::unfileTurn(CarNode* car)
{
    if (std::erase(turnsWhileLeftOut_, car) != 0)
        areTurnTakersListed_ = false;
}

void CarsInFrame::listTurnTakers()
{
    turnTakers_.clear();
    // Of cars that share a turn, the last in race order takes it. If 2 and 9 share one and 5 has
    // its own, the walk collects 9 and 5, and the reversal gives 5, 9.
    for (auto car = turnsWhileLeftOut_.rbegin(); car != turnsWhileLeftOut_.rend(); ++car) {
        const auto isShared = [&](const CarNode* taker) {
            return taker->turnWhileLeftOut() == (*car)->turnWhileLeftOut();
        };
        if (std::ranges::none_of(turnTakers_, isShared))
            turnTakers_.push_back(*car);
    }
    std::ranges::reverse(turnTakers_);
    areTurnTakersListed_ = true;
}

} // namespace kart
