/*
 * Builds the course of a race, steps its cars and clears away spent obstacles. `buildCourse` makes
 * the nodes, then the chain of maps, and from that the looks, tables and frame step that the later
 * calls rely on. The latest race to build its course is the one `getInstance` returns, until it
 * leaves the stage or is destroyed.
 */
#include "race/race_world.h"

#include "engine/render/shader_cache.h"
#include "engine/render/sprite_batch.h"
#include "race/karts/player.h"
#include "race/obstacles/obstacle.h"
#include "race/passes/frame_step.h"
#include "race/world/course_tables.h"
#include "race/world/held_loops.h"
#include "race/world/map_chain.h"
#include "race/world/repeating_looks.h"
#include "save/player_status.h"
#include "toolkit/lists.h"

using namespace engine;

namespace kart {
namespace {

RaceWorld* instance = nullptr;

Result<void> loadBatch(Ref<SpriteBatch>& batch, const char* image)
{
    batch = SpriteBatch::createFromFile(image);
    if (!batch)
        return Failure{image, "the picture cannot be loaded"};
    batch->setShaderProgram(ShaderCache::get().alphaTest());
    return {};
}

} // namespace

RaceWorld::RaceWorld() = default;

// A newer race may have taken over `instance` already, and must not lose it when an older one
// goes.
RaceWorld::~RaceWorld()
{
    if (instance == this)
        instance = nullptr;
}

RaceWorld* RaceWorld::getInstance()
{
    return instance;
}

// The order matters: the chain hangs on `scalableNode_`, and the looks and tables read the
// finished chain. A failure returns at once and leaves the later members null, though `instance`
// is already set.
Result<void> RaceWorld::buildCourse()
{
    instance = this;
    makeNodes();
    if (Result<void> loaded = loadBatch(playerBatch_, "player.png"); !loaded)
        return loaded;
    if (Result<void> loaded = loadBatch(obstacleAndItemsBatch_, "obstacleAndItems.png"); !loaded)
        return loaded;

    chain_ = std::make_unique<MapChain>(*this, scalableNode_);
    if (Result<void> built = chain_->build(); !built)
        return built;
    scalableNode_->addChild(obstacleAndItemsBatch_);
    looks_ = RepeatingLooks::create(*chain_);
    scalableNode_->addChild(looks_);
    heldLoops_ = HeldLoops::create();
    scalableNode_->addChild(heldLoops_);

    tables_ = std::make_unique<CourseTables>(*this, *chain_);
    frameStep_ = std::make_unique<FrameStep>(*this, carsInFrame_);
    return {};
}

void RaceWorld::makeNodes()
{
    sharedScheduler_ = Scheduler::create();
    shackableNode_ = Layer::create();
    addChild(shackableNode_);
    scalableNode_ = Node::create();
    shackableNode_->addChild(scalableNode_);
}

void RaceWorld::stepCars(float dt)
{
    frameStep_->run(dt);
    // Counted after the run, so code within the first step after a reset still reads 0.
    ++steps_;
    heldStepTimes_.note(dt);
}

void RaceWorld::updateMapVisivlity()
{
    chain_->updateMapVisivlity();
    // A map that has just come into view shows its loops as they are now, before it is drawn.
    looks_->showNearScreen();
}

void RaceWorld::removeSpentObstacles()
{
    std::erase_if(obstacleCarAry_, [this](Obstacle* obstacle) {
        if (!obstacle->isDust)
            return false;
        carsInFrame_.remove(obstacle);
        obstacle->removeFromParent();
        // `carAry_` holds a counted reference, which keeps the obstacle alive through the removals
        // above. It must go last, as the obstacle may be destroyed with it.
        std::erase(carAry_, obstacle);
        return true;
    });
}

void RaceWorld::onExit()
{
    PausableLayer::onExit();
    // The segments go now, and with them any cooldown that the stage's scheduler is still running.
    tables_.reset();
    if (instance == this)
        instance = nullptr;
}

SpriteBatch* RaceWorld::getObstacleAndItemsBatch() const
{
    return obstacleAndItemsBatch_;
}

// Without a player on the grid `player_` is null, so this is false for every real car but true for
// null.
bool RaceWorld::isPlayer(const CarNode* car) const
{
    return car == player_;
}

bool RaceWorld::isOutOfRace(const CarNode* car) const
{
    return isPlayer(car) && PlayerStatus::getInstance()->isDead;
}

// A racer that crosses the line again keeps its first place in the order of arrival.
void RaceWorld::noteGoal(CarNode* car)
{
    addOnce(goalCarAry_, car);
}

// Whatever is not among the racers counts as an obstacle; `obstacleCarAry_` is not consulted.
bool RaceWorld::isObstacleCar(const CarNode* car) const
{
    return !contains(racers_, car);
}

} // namespace kart
