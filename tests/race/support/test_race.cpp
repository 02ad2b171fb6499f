#include "race/support/test_race.h"

#include "engine/render/sprite_batch.h"
#include "race/karts/frame_time.h"
#include "race/karts/placement.h"
#include "race/karts/player.h"
#include "race/obstacles/sl_tender.h"
#include "race/world/course_map.h"
#include "race/world/tile_object.h"
#include "save/player_status.h"

namespace support {

using namespace engine;
using namespace kart;

void TestRace::onEnter()
{
    RaceWorld::onEnter();
    built = buildCourse();
    if (!built)
        return;
    restart();
    scheduleUpdate();
}

void TestRace::restart()
{
    PlayerStatus::getInstance()->reset();
    resetRace();
    followCameraTarget();
    PlayerStatus::getInstance()->isRacing = true;
}

CarNode* TestRace::racer(std::string_view name) const
{
    for (CarNode* car : getRacers()) {
        if (car->getName() == name)
            return car;
    }
    return nullptr;
}

void TestRace::update(float dt)
{
    stepCars(std::min(dt, longestFrameTime));
    followCameraTarget();
    removeSpentObstacles();
}

void TestRace::followCameraTarget()
{
    if (const CarNode* car = getCameraTarget()) {
        const Point onScreen{winSize().width * 0.2F, winSize().height * 0.5F};
        moveBy(getScalableNode(), onScreen - worldPositionOf(car->carShadow));
    }
    updateMapVisivlity();
}

bool TestRace::isCreateObstacle(const ObjectGroup* group, const MapObject*) const
{
    return group->name.starts_with("obstacle");
}

bool TestRace::createAnObstacleByObjectGroup(const TileObject& object, SpriteBatch* batch)
{
    Obstacle* obstacle = makeObstacle ? makeObstacle(object) : make<Obstacle>();
    if (!obstacle)
        return false;

    auto* groundBody = make<CarShadow>();
    CarSprite* body = dynamic_cast<SLTender*>(obstacle) ? make<TenderSprite>() : make<CarSprite>();
    for (Sprite* sprite : std::initializer_list<Sprite*>{groundBody, body}) {
        sprite->initFromTexture(object.texture, object.tileRect);
        sprite->setPosition(batch->convertToNodeSpace(object.map->convertToWorldSpace(object.center())));
        batch->addChild(sprite);
    }
    obstacle->carNodeType = getCarNodeTypeObstacle();
    obstacle->init(object.group->name, body, groundBody, 1);
    addObstacle(obstacle);
    return true;
}

void TestRace::applyVelocityToPlayer(float dt)
{
    getPlayer()->applyVelocity(input, dt);
}

void TestRace::goal(float /*delay*/)
{
    PlayerStatus::getInstance()->isGoalReached = true;
    ++goals;
}

} // namespace support
