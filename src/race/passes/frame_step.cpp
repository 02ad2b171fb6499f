/*
 * Runs one frame of the race over the cars that `CarsInFrame` lists. The first pass moves each car
 * and finds the maps under it; the shared scheduler then runs, and two more passes collide the
 * cars with each other and with the course. The passes hand results on through the car itself,
 * above all `currentMapAry`, so their order matters. `settle` is a shorter path that places every
 * car of the world without the collision passes.
 */
#include "race/passes/frame_step.h"

#include "race/karts/frame_time.h"
#include "race/karts/placement.h"
#include "race/karts/player.h"
#include "race/passes/car_on_map.h"
#include "race/passes/car_pass.h"
#include "race/passes/cars_in_frame.h"
#include "race/passes/sweep.h"
#include "race/race_world.h"
#include "race/world/map_chain.h"
#include "race/world/screen_area.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace kart {
namespace {

bool isDriving(const CarNode* car)
{
    return !car->isDead && !car->isFallFromMap;
}

// Both limits are exclusive: a heading of exactly 15 or 45 degrees is no turn.
bool isTurning(float heading)
{
    return heading > 15 && heading < 45;
}

} // namespace

FrameStep::FrameStep(RaceWorld& world, CarsInFrame& carsInFrame)
    : world_(world), carsInFrame_(carsInFrame), segments_(world), pickups_(world), heights_(world)
{
}

template <class Pass>
void FrameStep::forEachCarInRace(Pass pass)
{
    for (CarNode* car : carsInFrame_.get()) {
        if (world_.isOutOfRace(car))
            continue;
        // When the camera follows a rival, the race is a demonstration that starts again at its goal.
        if (car == world_.getCameraTarget() && car->isGoal && !world_.isPlayer(car)) {
            world_.retry();
            // The walk ends with the restart, so the cars after this one miss the rest of the
            // pass.
            return;
        }
        pass(car);
    }
}

void FrameStep::run(float dt)
{
    carsInFrame_.update();
    // This loop also moves cars that are out of the race, which the two later passes skip.
    for (CarNode* car : carsInFrame_.get())
        moveCar(car, stepTimeOf(car, dt));
    world_.getSharedScheduler()->update(dt);
    // Every car has moved by now, so each is tested against the others' places of this frame, not
    // of the last.
    forEachCarInRace([&](CarNode* car) { collideWithCars(car, dt); });
    // What is left out but still takes its turn has it where it stands in the race's order.
    forEachCarInRace([&](CarNode* car) {
        carsInFrame_.takeTurnsBefore(car->raceOrder, dt);
        collideWithCourse(car, dt);
    });
    // The largest possible order lets the cars left out that come after the last listed one have
    // their turn too.
    carsInFrame_.takeTurnsBefore(std::numeric_limits<std::uint64_t>::max(), dt);
}

void FrameStep::settle()
{
    // A reset is no step of the race: it takes the length of a frame, within the effects' cap.
    const float dt = std::min(static_cast<float>(Stage::get().getFrameInterval()), longestFrameTime);
    for (CarNode* car : world_.getCarAry()) {
        if (!world_.isObstacleCar(car))
            car->isFramein = true;
        // Automatic driving is off just for this update, which would otherwise run with it, and
        // the car gets its own setting back afterwards.
        const bool isAutoDrive = std::exchange(car->isAutoDrive, false);
        car->updateBeforeCollide(dt);
        car->isAutoDrive = isAutoDrive;

        world_.getMapChain().currentTiledMap(worldBoxOf(car->carShadow), car->currentMapAry);
        if (!car->currentMapAry.empty()) {
            // Nothing has judged this visit before, so the map checks are asked for outright:
            // `updateVertexZ` does nothing without them.
            CarOnMap visit{.map = car->currentMapAry.front(), .car = car, .dt = dt, .needsMapChecks = true};
            locate(visit, car->carShadow->getBoundingBox(), car->carShadow->getParent());
            updateVertexZ(world_, visit);
        }
        car->updateAfterCollide(dt);
    }
}

/// A car that has turned back hurries to catch up, unless the player can see it.
float FrameStep::stepTimeOf(const CarNode* car, float dt) const
{
    constexpr float hurry = 8;
    const bool isWatched = car->isFramein && world_.getCameraTarget() == world_.getPlayer();
    // A frame of 0.02 becomes 0.16 for such a car. Only the moving pass uses this time; the
    // collision passes get the plain one.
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
        world_.noteGoal(car);

    // The box is taken after the car has moved, since both the framing and the map lookup must see
    // its new place.
    const Rect worldBox = worldBoxOf(car->carShadow);
    markFraming(car, worldBox);
    findMapsUnder(car, worldBox);
    if (isPlayer)
        countPlayerUsage();
    car->updatePreSegmentCollision(dt);
}

void FrameStep::markFraming(CarNode* car, const Rect& worldBox) const
{
    // The player counts as in the frame wherever it is, but `isFrameinReal` depends on the window
    // alone. The course pass calls this again, as collisions may have shifted the car.
    const Rect onScreen = zoomed(worldBox, world_.getScalableNode());
    car->isFramein = world_.isPlayer(car) || onScreen.intersects(frameTestRect());
    car->isFrameinReal = onScreen.intersects(windowRect());
}

void FrameStep::findMapsUnder(CarNode* car, const Rect& worldBox)
{
    // A rocking car keeps the maps it already has, so that the rocking does not count as a change
    // of place.
    if (car->isPositionRocked() && !car->currentMapAry.empty()) {
        car->isPositionUpdated = false;
        return;
    }
    car->isPositionUpdated = car->carShadow->getBoundingBox().center() != car->prevPosShadow;
    // An obstacle that has not moved keeps its list and is spared the lookup; other cars are
    // looked up even when they stand still.
    if (car->isPositionUpdated || !world_.isObstacleCar(car))
        world_.getMapChain().currentTiledMap(worldBox, car->currentMapAry);
}

void FrameStep::countPlayerUsage()
{
    Player* player = world_.getPlayer();
    const Point travel = player->carShadow->getBoundingBox().center() - player->prevPosShadow;
    const float heading = toDegrees(std::abs(angleOf(travel)));
    // Only the step into the range counts, from either side of it. Headings of 10, 20 and 30 in
    // successive frames give one turn, at 20.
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
    // Only x is compared, so a car above or below its maps is not taken as thrown. The edges count
    // as inside, and a car without maps is not thrown either.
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

    // The fall is assumed until a map holds the car up. With two maps under it, ground on either
    // one is enough to clear the flag, while a car without maps keeps it and falls. A car thrown
    // over a join starts with it cleared, as its listed maps cannot tell.
    bool fallsOffMap = !isThrownOverAJoin(car);
    for (CourseMap* map : car->currentMapAry) {
        car->tileSize = map->getTileSize();
        CarOnMap visit{.map = map, .car = car, .dt = dt};
        // This comes first: the steps after it read the visit's `mapRect` and `needsMapChecks`,
        // which are not filled in here.
        segments_.collideWithMap(visit);
        pickups_.collideWithItemAndOthers(visit);
        heights_.updateHeight(visit, fallsOffMap);
        updateVertexZ(world_, visit);
        collideWithWall(visit);
    }
    // `isDeadFall` brings the car down even where there is ground. A car that has reached the goal
    // stays up in either case.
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
    // With its left edge at -30 in the first map's space, the kart moves 30 to the right and
    // stands at the map's start.
    if (x < 0)
        moveBy(car->carShadow, {-x, 0});
}

} // namespace kart
