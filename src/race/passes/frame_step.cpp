#include "race/passes/frame_step.h"

#include "race/karts/frame_time.h"
#include "race/karts/placement.h"
#include "race/karts/player.h"
#include "race/passes/car_on_map.h"
#include "race/passes/car_pass.h"
#include "race/passes/sweep.h"
#include "race/race_world.h"
#include "race/world/map_chain.h"
#include "race/world/screen_area.h"
#include "toolkit/lists.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace engine;

namespace kart {
namespace {

bool isDriving(const CarNode* car)
{
    return !car->isDead && !car->isFallFromMap;
}

bool isTurning(float heading)
{
    return heading > 15 && heading < 45;
}

} // namespace

FrameStep::FrameStep(RaceWorld& world) : world_(world), segments_(world), pickups_(world), heights_(world) {}

template <class Pass>
void FrameStep::forEachCarInRace(Pass pass)
{
    for (CarNode* car : world_.getCarsInFrame()) {
        if (world_.isOutOfRace(car))
            continue;
        // When the camera follows a rival, the race is a demonstration that starts again at its goal.
        if (car == world_.getCameraTarget() && car->isGoal && !world_.isPlayer(car)) {
            world_.retry();
            return;
        }
        pass(car);
    }
}

void FrameStep::run(float dt)
{
    leaveOutIdleObstacles();
    for (CarNode* car : world_.getCarsInFrame())
        moveCar(car, stepTimeOf(car, dt));
    world_.getSharedScheduler()->update(dt);
    forEachCarInRace([&](CarNode* car) { collideWithCars(car, dt); });
    // What is left out but still takes its turn has it where it stands in the race's order.
    std::size_t next = 0;
    const auto turnsBefore = [&](std::uint64_t raceOrder) {
        for (; next < turnsWhileLeftOut_.size() && turnsWhileLeftOut_[next]->raceOrder < raceOrder; ++next)
            turnsWhileLeftOut_[next]->updateLeftOut(dt);
    };
    forEachCarInRace([&](CarNode* car) {
        turnsBefore(car->raceOrder);
        collideWithCourse(car, dt);
    });
    turnsBefore(std::numeric_limits<std::uint64_t>::max());
}

void FrameStep::settle()
{
    // A reset is no step of the race: it takes the length of a frame, within the effects' cap.
    const float dt = std::min(static_cast<float>(Stage::get().getFrameInterval()), longestFrameTime);
    for (CarNode* car : world_.getCarAry()) {
        if (!world_.isObstacleCar(car))
            car->isFramein = true;
        const bool isAutoDrive = std::exchange(car->isAutoDrive, false);
        car->updateBeforeCollide(dt);
        car->isAutoDrive = isAutoDrive;

        world_.chain_->currentTiledMap(worldBoxOf(car->carShadow), car->currentMapAry);
        if (!car->currentMapAry.empty()) {
            CarOnMap visit{.map = car->currentMapAry.front(), .car = car, .dt = dt, .needsMapChecks = true};
            locate(visit, car->carShadow->getBoundingBox(), car->carShadow->getParent());
            updateVertexZ(world_, visit);
        }
        car->updateAfterCollide(dt);
    }
}

/// No car crosses a whole map in one frame, so one that is left out cannot be reached before the next.
/// Only the cars in the frame and those whose wake line the camera's car has reached are judged; the rest
/// stay idle as they were, and come back when a map that they stand on wakes.
void FrameStep::leaveOutIdleObstacles()
{
    const bool isAnew = world_.carsChanged_ != carsSeen_;
    if (isAnew) {
        startWaitingAnew();
    } else {
        judged_.assign(world_.carsInFrame_.begin(), world_.carsInFrame_.end());
        takeDueLookouts();
    }

    for (const std::size_t index : awakeMaps_)
        isMapAwake_[index] = false;
    awakeMaps_.clear();
    std::ranges::for_each(world_.getMapChain().getVisibleMapAry(), [this](auto* map) { wakeMapsNear(map); });
    mayWait_.clear();
    for (const CarNode* car : judged_) {
        mayWait_.push_back(!car->currentMapAry.empty() && car->isIdleUnseen());
        if (!mayWait_.back())
            std::ranges::for_each(car->currentMapAry, [this](auto* map) { wakeMapsNear(map); });
    }
    for (const std::size_t index : awakeMaps_) {
        woken_.assign(waitingOnMap_[index].begin(), waitingOnMap_[index].end());
        std::ranges::for_each(woken_, [this](CarNode* car) { bringBack(car); });
    }

    const auto isAwake = [this](const CourseMap* map) { return isMapAwake_[map->getIndex()]; };
    for (std::size_t index = 0; index < judged_.size(); ++index) {
        CarNode* car = judged_[index];
        if (mayWait_[index] && std::ranges::none_of(car->currentMapAry, isAwake)) {
            if (!isAnew && !car->isLeftOut)
                std::erase(world_.carsInFrame_, car);
            car->leaveOut(true);
            file(car);
        } else if (car->isLeftOut) {
            car->leaveOut(false);
            std::erase(turnsWhileLeftOut_, car);
            if (!isAnew)
                putInFrame(car);
        }
    }
    if (isAnew)
        listCarsInFrame();
}

void FrameStep::listCarsInFrame()
{
    world_.carsInFrame_.clear();
    for (CarNode* car : world_.getCarAry()) {
        if (!car->isLeftOut)
            world_.carsInFrame_.push_back(car);
    }
}

/// After the race's cars have changed, every car is judged, and what waits is filed again.
void FrameStep::startWaitingAnew()
{
    carsSeen_ = world_.carsChanged_;
    forgetAll();
    const std::size_t maps = world_.getMapChain().getTiledMapAry().size();
    waitingOnMap_.resize(maps);
    isMapAwake_.assign(maps, false);
    judged_.assign(world_.getCarAry().begin(), world_.getCarAry().end());
    noteLookoutsDrawn();
}

/// Judges again the cars whose wake line the camera's car has reached, or all of them when their lines no
/// longer hold: when the camera follows another car or the zoom has changed.
void FrameStep::takeDueLookouts()
{
    if (lookouts_.empty())
        return noteLookoutsDrawn();
    const Node* course = world_.getScalableNode();
    const CarNode* target = world_.getCameraTarget();
    const Transform toWorld = course->nodeToWorldTransform();
    const bool isRedrawn = target != lookoutTarget_ || toWorld.a != lookoutScale_.a ||
                           toWorld.b != lookoutScale_.b || toWorld.c != lookoutScale_.c ||
                           toWorld.d != lookoutScale_.d;
    const float reached = target ? toWorld.inverted().apply(worldPositionOf(target->carSprite)).x
                                 : -std::numeric_limits<float>::infinity();
    while (!lookouts_.empty() && (isRedrawn || lookouts_.back().x <= reached)) {
        CarNode* car = lookouts_.back().car;
        lookouts_.pop_back();
        unfileFromMaps(car);
        judged_.push_back(car);
    }
    noteLookoutsDrawn();
}

void FrameStep::noteLookoutsDrawn()
{
    lookoutTarget_ = world_.getCameraTarget();
    lookoutScale_ = world_.getScalableNode()->nodeToWorldTransform();
}

void FrameStep::wakeMapsNear(const CourseMap* map)
{
    const std::size_t index = map->getIndex();
    const std::size_t last = std::min(index + 1, isMapAwake_.size() - 1);
    for (std::size_t near = index > 0 ? index - 1 : 0; near <= last; ++near) {
        if (!isMapAwake_[near]) {
            isMapAwake_[near] = true;
            awakeMaps_.push_back(near);
        }
    }
}

/// Its map has woken: back into the frame, where the next frame judges it.
void FrameStep::bringBack(CarNode* car)
{
    unfileFromMaps(car);
    std::erase_if(lookouts_, [car](const Lookout& lookout) { return lookout.car == car; });
    car->leaveOut(false);
    std::erase(turnsWhileLeftOut_, car);
    putInFrame(car);
}

void FrameStep::putInFrame(CarNode* car)
{
    auto& cars = world_.carsInFrame_;
    cars.insert(inRaceOrder(cars, car), car);
}

std::vector<CarNode*>::iterator FrameStep::inRaceOrder(std::vector<CarNode*>& cars, const CarNode* car)
{
    return std::ranges::upper_bound(cars, car->raceOrder, {},
                                    [](const CarNode* other) { return other->raceOrder; });
}

void FrameStep::file(CarNode* car)
{
    if (car->takesTurnWhileLeftOut() &&
        std::ranges::find(turnsWhileLeftOut_, car) == turnsWhileLeftOut_.end())
        turnsWhileLeftOut_.insert(inRaceOrder(turnsWhileLeftOut_, car), car);
    for (const CourseMap* map : car->currentMapAry)
        waitingOnMap_[map->getIndex()].push_back(car);
    float line = car->wakeLine();
    if (line == std::numeric_limits<float>::infinity())
        return;
    if (std::isnan(line))
        line = -std::numeric_limits<float>::infinity();
    const auto nearer = std::ranges::upper_bound(lookouts_, line, std::greater{}, &Lookout::x);
    lookouts_.insert(nearer, {line, car});
}

void FrameStep::unfileFromMaps(CarNode* car)
{
    for (const CourseMap* map : car->currentMapAry)
        std::erase(waitingOnMap_[map->getIndex()], car);
}

void FrameStep::forget(CarNode* car)
{
    if (!car->isLeftOut)
        return;
    unfileFromMaps(car);
    std::erase_if(lookouts_, [car](const Lookout& lookout) { return lookout.car == car; });
    std::erase(turnsWhileLeftOut_, car);
}

void FrameStep::forgetAll()
{
    turnsWhileLeftOut_.clear();
    for (auto& waiting : waitingOnMap_)
        waiting.clear();
    lookouts_.clear();
}

/// A car that has turned back hurries to catch up, unless the player can see it.
float FrameStep::stepTimeOf(const CarNode* car, float dt) const
{
    constexpr float hurry = 8;
    const bool isWatched = car->isFramein && world_.getCameraTarget() == world_.getPlayer();
    return car->isDotProductFlip && !isWatched ? hurry * dt : dt;
}

void FrameStep::moveCar(CarNode* car, float dt)
{
    const bool isPlayer = world_.isPlayer(car);
    car->updateBeforeCollide(dt);
    car->collide(CollisionDirection::None);
    car->checkFinishWithOtherKart(0);
    if (isPlayer && isDriving(car))
        world_.applyVelocityToPlayer(dt);
    if (car->isGoal && !world_.isObstacleCar(car))
        addOnce(world_.goalCarAry_, car);

    const Rect worldBox = worldBoxOf(car->carShadow);
    markFraming(car, worldBox);
    findMapsUnder(car, worldBox);
    if (isPlayer)
        countPlayerUsage();
    car->updatePreSegmentCollision(dt);
}

void FrameStep::markFraming(CarNode* car, const Rect& worldBox) const
{
    const Rect onScreen = zoomed(worldBox, world_.getScalableNode());
    car->isFramein = world_.isPlayer(car) || onScreen.intersects(frameTestRect());
    car->isFrameinReal = onScreen.intersects(windowRect());
}

void FrameStep::findMapsUnder(CarNode* car, const Rect& worldBox)
{
    if (car->isPositionRocked() && !car->currentMapAry.empty()) {
        car->isPositionUpdated = false;
        return;
    }
    car->isPositionUpdated = car->carShadow->getBoundingBox().center() != car->prevPosShadow;
    if (car->isPositionUpdated || !world_.isObstacleCar(car))
        world_.chain_->currentTiledMap(worldBox, car->currentMapAry);
}

void FrameStep::countPlayerUsage()
{
    Player* player = world_.getPlayer();
    const Point travel = player->carShadow->getBoundingBox().center() - player->prevPosShadow;
    const float heading = toDegrees(std::abs(angleOf(travel)));
    const bool startsTurn = isTurning(heading) && !isTurning(prevPlayerHeading_);
    prevPlayerHeading_ = heading;

    player->calclatePerformancePoint();
    player->calclateOffroadPoint();
    if (startsTurn)
        player->calclateHandlingPoint(player->prevPosShadow);
}

void FrameStep::collideWithCars(CarNode* car, float dt)
{
    if (!isDriving(car) || car->currentMapAry.empty())
        return;
    car->tileSize = car->currentMapAry.front()->getTileSize();
    collideWithOtherCars(world_, car, dt);
}

/// A heavy blow can throw a car on to the next map after its maps were looked up. Those know nothing of the
/// ground that is under it now.
bool FrameStep::isThrownOverAJoin(const CarNode* car) const
{
    const float x = worldPositionOf(car->carShadow).x;
    const auto isUnder = [&](const CourseMap* map) {
        const Rect area = world_.getMapChain().screenRectOf(map);
        return x >= area.minX() && x <= area.maxX();
    };
    return !car->currentMapAry.empty() && std::ranges::none_of(car->currentMapAry, isUnder);
}

void FrameStep::collideWithCourse(CarNode* car, float dt)
{
    if (!isDriving(car)) {
        car->updateAfterCollide(dt);
        return;
    }

    bool fallsOffMap = !isThrownOverAJoin(car);
    for (CourseMap* map : car->currentMapAry) {
        car->tileSize = map->getTileSize();
        CarOnMap visit{.map = map, .car = car, .dt = dt};
        segments_.collideWithMap(visit);
        pickups_.collideWithItemAndOthers(visit);
        heights_.updateHeight(visit, fallsOffMap);
        updateVertexZ(world_, visit);
        collideWithWall(visit);
    }
    if ((fallsOffMap || car->isDeadFall) && !car->isGoal && car->takesPart(CollisionPass::Fall))
        world_.fallFromMap(car);

    const Rect worldBox = worldBoxOf(car->carShadow);
    keepRebornPlayerOnCourse(car, worldBox);
    markFraming(car, worldBox);
    car->updateAfterCollide(dt);
}

/// A rebirth sets the kart back, which near the start line may be left of the first map.
void FrameStep::keepRebornPlayerOnCourse(CarNode* car, const Rect& worldBox) const
{
    if (!world_.isPlayer(car) || !car->isMuteki() || !car->currentMapAry.empty())
        return;
    const float x = world_.getMapChain().getFirstMap()->convertToNodeSpace(worldBox.origin).x;
    if (x < 0)
        moveBy(car->carShadow, {-x, 0});
}

} // namespace kart
