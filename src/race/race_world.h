#pragma once

#include "engine/core/result.h"
#include "race/course_hooks.h"
#include "race/passes/cars_in_frame.h"
#include "race/world/held_times.h"
#include "toolkit/widgets/pausable_layer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kart {

class CourseTables;
class FrameStep;
class MapChain;
class Obstacle;
class Player;
class HeldLoops;
class RepeatingLooks;

/// The simulation of one race: the course, the cars on it and the rules between them, without camera,
/// controls or HUD.
///
/// Whoever derives from it calls `buildCourse` once on entering the stage, `resetRace` before every start,
/// and in each frame of the race `stepCars`, `updateMapVisivlity` and `removeSpentObstacles`, in that order.
class RaceWorld : public PausableLayer, public CourseHooks {
public:
    using Cars = std::vector<engine::Ref<CarNode>>;

    RaceWorld();
    ~RaceWorld() override;

    /// The race that built its course last; null once that has left the stage.
    static RaceWorld* getInstance();

    // The steps of a race

    /// Makes the nodes below, loads the chain of maps and reads its segments, heights and routes.
    /// After a failure, which names the map, there is no course and no other step may be taken.
    engine::Result<void> buildCourse();
    /// Whether a built course can be raced to its end: a place on the grid for the racer that the camera
    /// follows, and a goal line. A failure names the map.
    engine::Result<void> checkCanBeRaced() const;
    /// Brings back what was picked up, places the course objects, and puts new racers on the starting grid
    /// and new obstacles on the course.
    void resetRace();
    /// Moves every car, ticks the shared scheduler, and collides the cars with each other and the course.
    void stepCars(float dt);
    /// How many steps this race has taken since it was last reset.
    std::uint64_t getStepCount() const { return steps_; }
    /// The times of the race's steps, kept while something waits far off the screen, so that it can catch
    /// up with them later.
    HeldTimes& getHeldStepTimes() { return heldStepTimes_; }
    /// Shows the maps that are on the screen and hides the others. Call it after moving the camera.
    void updateMapVisivlity();
    void removeSpentObstacles();
    void onExit() override;

    // Nodes

    /// Screen shakes move this, the parent of the scalable node.
    engine::Layer* getShackableNode() const { return shackableNode_; }
    /// Holds the whole course. Its position is the camera and its scale the zoom.
    engine::Node* getScalableNode() const { return scalableNode_; }
    /// For sprites of the sheet of obstacles and items.
    engine::SpriteBatch* getObstacleAndItemsBatch() const;
    /// Runs only while the cars do. Course gimmicks schedule their steps on it.
    engine::Scheduler* getSharedScheduler() const { return sharedScheduler_; }
    /// Plays the loops that only change how the course looks, on the maps near the screen.
    RepeatingLooks& getRepeatingLooks() const { return *looks_; }
    /// Holds the loops of the looks of things that wait out of the frame.
    HeldLoops& getHeldLoops() const { return *heldLoops_; }

    // The course

    /// 10 to 18.
    int getStageIDInt() const { return stageIDInt_; }
    void setStageIDInt(int number) { stageIDInt_ = number; }
    const MapChain& getMapChain() const { return *chain_; }
    MapChain& getMapChain() { return *chain_; }
    /// Only while the race is on the stage.
    const CourseTables& getCourseTables() const { return *tables_; }
    CourseTables& getCourseTables() { return *tables_; }

    // The cars

    /// Null when the starting grid has no place for the player.
    Player* getPlayer() const { return player_; }
    bool isPlayer(const CarNode* car) const;
    /// Whether it is the kart of a player who has crashed out, which the passes leave alone.
    bool isOutOfRace(const CarNode* car) const;
    /// The racers and then the obstacles, in the order in which they move.
    const Cars& getCarAry() const { return carAry_; }
    /// Those of `getCarAry` that take part in this frame's passes, in the same order: all but the ones that
    /// `CarsInFrame` leaves out while nothing comes near them.
    const std::vector<CarNode*>& getCarsInFrame() const { return carsInFrame_.get(); }
    const std::vector<CarNode*>& getRacers() const { return racers_; }
    const std::vector<Obstacle*>& getObstacleCarAry() const { return obstacleCarAry_; }
    bool isObstacleCar(const CarNode* car) const;
    /// The racers that have finished, in order of arrival.
    const std::vector<CarNode*>& getGoalCarAry() const { return goalCarAry_; }
    /// The racer has reached the goal, once or again.
    void noteGoal(CarNode* car);
    CarNode* getCameraTarget() const { return cameraTargetCar_; }
    void setCameraTarget(CarNode* car) { cameraTargetCar_ = car; }

    /// The next obstacle's `carNodeType`: 5, 6, 7 and so on, after each reset.
    unsigned getCarNodeTypeObstacle() { return ++obstacleTypeCounter_; }
    /// Puts an obstacle that a course has made on the stage and into the race.
    void addObstacle(Obstacle* obstacle);

    // What can befall a car

    void water(CarNode* car);
    void coaltar(CarNode* car);
    void fallFromMap(CarNode* car);
    /// With a burst at a point in world space.
    void crash(CarNode* car, engine::Point position);

    // What the simulation asks of the scene round it

    /// Hands this frame's input to the player's kart.
    virtual void applyVelocityToPlayer(float dt) = 0;
    /// Whether the controls have a button A, as both schemes do once one has been chosen.
    virtual bool hasActionButtonA() const = 0;
    virtual void onCoinTaken() = 0;
    /// The player is on the goal line. Called until the player status says that the goal is reached.
    virtual void goal(float delay) = 0;
    /// Called in every frame in which the camera follows a rival that has finished.
    virtual void retry() = 0;

private:
    struct Entrant;

    /// Who may stand on the starting grid, by the name of the place.
    static std::span<const Entrant> entrants();

    void makeNodes();
    void removeCars();
    void fillStartingGrid();
    void createRacer(const Entrant& entrant, engine::Point position, std::size_t count);
    void addCar(CarNode* car);
    void playGameOverSoon();

    // The node tree keeps these alive.
    engine::Layer* shackableNode_ = nullptr;
    engine::Node* scalableNode_ = nullptr;
    RepeatingLooks* looks_ = nullptr;
    HeldLoops* heldLoops_ = nullptr;

    engine::Ref<engine::SpriteBatch> obstacleAndItemsBatch_;
    engine::Ref<engine::SpriteBatch> playerBatch_;
    engine::Ref<engine::Scheduler> sharedScheduler_;

    int stageIDInt_ = 0;
    std::unique_ptr<MapChain> chain_;
    std::unique_ptr<CourseTables> tables_;
    std::unique_ptr<FrameStep> frameStep_;

    std::uint64_t steps_ = 0;
    HeldTimes heldStepTimes_{HeldTimes::defaultTimesKept};
    Cars carAry_;
    CarsInFrame carsInFrame_{*this};
    std::uint64_t lastRaceOrder_ = 0;
    std::vector<CarNode*> racers_;
    std::vector<Obstacle*> obstacleCarAry_;
    std::vector<CarNode*> goalCarAry_;
    Player* player_ = nullptr;
    CarNode* cameraTargetCar_ = nullptr;
    unsigned obstacleTypeCounter_ = 0;
};

} // namespace kart
