#include "race/support/test_race.h"

#include "engine/render/sprite_batch.h"
#include "race/obstacles/sl_tender.h"
#include "race/world/course_map.h"
#include "race/world/tile_object.h"

namespace support {

using namespace engine;
using namespace kart;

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

} // namespace support
