/*
 * Sets the race back to its start: it clears the cars of the last run, puts the map objects back
 * and fills the starting grid anew. `resetRace` drives this in a fixed order. Each place of the
 * grid is matched by name with the table of entrants, and a match becomes a car through
 * `createRacer`. Racers and obstacles alike pass through `addCar`, which enters them in the shared
 * lists. `checkCanBeRaced` looks at the same grid without making a car.
 */
#include "race/race_world.h"

#include "engine/render/sprite_batch.h"
#include "race/developer_options.h"
#include "race/karts/player.h"
#include "race/karts/rivals.h"
#include "race/obstacles/obstacle.h"
#include "race/passes/frame_step.h"
#include "race/world/course_objects.h"
#include "race/world/course_tables.h"
#include "race/world/map_chain.h"
#include "race/world/map_objects.h"
#include "race/world/map_pickups.h"
#include "race/world/tile_helpers.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {

/// Who stands on a place of the starting grid.
struct RaceWorld::Entrant {
    std::string_view placeName;
    std::string_view carName;
    // A plain function pointer, so that one constant table can hold entrants of different classes.
    CarNode* (*make)();
    unsigned carNodeType;
    std::string_view shadowFrame;
    std::string_view bodyFrame;
    float bodyLift;
    std::size_t route;
    // The entrant whose number equals the `cameraTarget` outside this struct is the one that the
    // camera follows.
    int cameraTarget;
};

namespace {

constexpr int playerBatchOrder = 1;
constexpr int carOrder = 100;
/// The first obstacle's type is the next one up.
constexpr unsigned lastTypeBeforeObstacles = 4;

template <class Car>
CarNode* makeCar()
{
    return make<Car>();
}

template <class CarPart>
CarPart* addSprite(SpriteBatch* batch, std::string_view frameName)
{
    CarPart* sprite = make<CarPart>();
    sprite->initFromFrameName(frameName);
    batch->addChild(sprite);
    return sprite;
}

/// In map space, cut to whole points.
Point middleOf(const MapObject* place)
{
    const Size size = objectSize(place);
    // A place 25 points wide has its middle 12 points from its edge, not 12.5.
    return objectPosition(place) + Point{std::trunc(size.width / 2), std::trunc(size.height / 2)};
}

constexpr std::string_view startGroup = "start_position";

/// The last map of the chain whose starting grid has places, or else with `orEmpty` the last that has a
/// grid at all; or null.
CourseMap* mapWithStartingGrid(const MapChain::Maps& maps, bool orEmpty = false)
{
    const auto found = std::find_if(maps.rbegin(), maps.rend(), [orEmpty](const CourseMap* map) {
        const ObjectGroup* grid = map->getObjectGroup(startGroup);
        return grid && (orEmpty || !grid->objects.empty());
    });
    return found != maps.rend() ? found->get() : nullptr;
}

} // namespace

void RaceWorld::resetRace()
{
    chain_->resetVisibility();
    // The batch goes under the scalable node before the racers are made, since `createRacer`
    // converts their positions into the batch's space.
    scalableNode_->addChild(playerBatch_, playerBatchOrder);
    for (CourseMap* map : chain_->getTiledMapAry())
        restorePickups(map);
    removeCars();
    steps_ = 0;

    CourseObjects objects(*this, *chain_, *tables_, scalableNode_, *looks_);
    objects.createObjectsByObjectGroup();
    preSetupCars();
    fillStartingGrid();
    // Made after the grid, so that in `carAry_` these obstacles stand behind the racers and have
    // higher `raceOrder` numbers.
    objects.createObstaclesByObjectGroup();
    postSetupCars(carAry_);
    frameStep_->settle();
}

void RaceWorld::removeCars()
{
    for (CarNode* car : carAry_)
        car->removeFromParent();
    playerBatch_->removeAllChildren();

    // These pointers and lists name cars that have just left the stage, so they are emptied
    // together; one left out would carry an old car into the new race.
    player_ = nullptr;
    cameraTargetCar_ = nullptr;
    racers_.clear();
    obstacleCarAry_.clear();
    goalCarAry_.clear();
    carsInFrame_.clear();
    carAry_.clear();
    obstacleTypeCounter_ = lastTypeBeforeObstacles;
}

std::span<const RaceWorld::Entrant> RaceWorld::entrants()
{
    // clang-format off
    static constexpr Entrant all[] = {
        // place, car name, class, type, shadow, body, lift, route, camera target
        {"player", "player",  makeCar<Player>,  CarType::Player,  "shadow2.png", "racingkart_driver.png",   15, 0, 1},
        {"enemy1", "turtle",  makeCar<Turtle>,  CarType::Turtle,  "shadow3.png", "competition_turtle.png",   0, 0, 2},
        {"enemy2", "gorilla", makeCar<Gorilla>, CarType::Gorilla, "shadow4.png", "competition_gorilla.png", 20, 1, 3},
        {"enemy3", "rabbit",  makeCar<Rabbit>,  CarType::Rabbit,  "shadow2.png", "competition_rabbit.png",   0, 2, 4},
    };
    // clang-format on
    return all;
}

Result<void> RaceWorld::checkCanBeRaced() const
{
    const MapChain::Maps& maps = chain_->getTiledMapAry();
    const CourseMap* gridMap = mapWithStartingGrid(maps);
    const std::span<const Entrant> all = entrants();
    const auto found = std::ranges::find(all, cameraTarget, &Entrant::cameraTarget);
    // A `cameraTarget` that matches no entrant falls back to the first one, the player.
    const Entrant& followed = found != all.end() ? *found : all.front();
    // A racer that starts off its map is on no map of the course, and cannot race.
    const auto isFollowedOnMap = [&](const MapObject* place) {
        const Rect map{0, 0, mapPixelWidth(gridMap), mapPixelHeight(gridMap)};
        return place->get("name").asString() == followed.placeName && map.contains(middleOf(place));
    };
    // Testing `gridMap` first keeps the lambda, which reads that map's size, from running without
    // a map.
    const bool hasPlace =
        gridMap && std::ranges::any_of(gridMap->getObjectGroup(startGroup)->objects, isFollowedOnMap);
    // For the message only: the map whose grid has places, else one with an empty grid, else the
    // chain's last map. The chain must therefore hold at least one map.
    const CourseMap* named = gridMap ? gridMap : mapWithStartingGrid(maps, true);
    if (!hasPlace)
        return Failure{(named ? named : maps.back().get())->getFileName(),
                       "the starting grid has no place on the map for the " + std::string(followed.carName)};
    if (!tables_->getGoalSegment())
        return Failure{maps.back()->getFileName(), "no map of the course has a goal line"};
    return {};
}

void RaceWorld::fillStartingGrid()
{
    CourseMap* map = mapWithStartingGrid(chain_->getTiledMapAry());
    if (!map)
        return;
    const ObjectGroup* grid = map->getObjectGroup(startGroup);
    // A place whose name matches no entrant makes no car, yet it still counts in the size passed
    // on. Two places with one name make two cars.
    for (const MapObject* place : grid->objects) {
        for (const Entrant& entrant : entrants()) {
            if (place->get("name").asString() == entrant.placeName)
                createRacer(entrant, map->convertToWorldSpace(middleOf(place)), grid->objects.size());
        }
    }
    goalCarAry_.reserve(racers_.size());
}

void RaceWorld::createRacer(const Entrant& entrant, Point position, std::size_t count)
{
    CarNode* car = entrant.make();
    car->carNodeType = entrant.carNodeType;
    if (entrant.carNodeType == CarType::Player)
        player_ = static_cast<Player*>(car);
    if (entrant.cameraTarget == cameraTarget)
        setCameraTarget(car);
    preCreateACar(entrant.carName, count, position);

    // The shadow joins the batch ahead of the body, so it comes first of the two among the batch's
    // children.
    auto* groundBody = addSprite<CarShadow>(playerBatch_, entrant.shadowFrame);
    groundBody->setPosition(playerBatch_->convertToNodeSpace(position));
    car->init(std::string(entrant.carName), addSprite<CarSprite>(playerBatch_, entrant.bodyFrame),
              groundBody);
    car->createBalloonSprite();
    car->adjustValForYPosition = ys(entrant.bodyLift);
    car->isAutoDrive = !isPlayer(car);
    car->nitroNum = 1;
    car->isInterVeneEnable = isInterVeneEnable();
    car->setNaviPoints(tables_->route(entrant.route));

    racers_.push_back(car);
    addCar(car);
    car->elapsedXVal = car->prevPosShadow.x;
    postCreateACar(car, count);
}

void RaceWorld::addObstacle(Obstacle* obstacle)
{
    obstacleCarAry_.push_back(obstacle);
    addCar(obstacle);
}

void RaceWorld::addCar(CarNode* car)
{
    // Racers and obstacles share this counter, which is raised before use, so a car added later
    // gets a higher number.
    car->raceOrder = ++lastRaceOrder_;
    carAry_.emplace_back(car);
    carsInFrame_.add(car);
    scalableNode_->addChild(car, carOrder);
}

} // namespace kart
