/*
 * Gives an obstacle its shadow and body, both cut from the tile's texture and added to the batch,
 * shadow first. Only the shadow is positioned here.
 */
#include "courses/common/obstacle_builder.h"

#include "engine/render/sprite_batch.h"
#include "race/race_world.h"
#include "race/world/course_map.h"

using namespace engine;

namespace kart {

void ObstacleBuilder::assemble(Obstacle* obstacle, std::string_view name, CarSprite* body,
                               const Rect& bodyRect) const
{
    auto* shadow = make<CarShadow>();
    shadow->initFromTexture(object.texture, object.tileRect);
    // The centre is in the map's space, so it goes through world space to the batch's.
    shadow->setPosition(batch->convertToNodeSpace(object.map->convertToWorldSpace(object.center())));
    batch->addChild(shadow);

    body->initFromTexture(object.texture, bodyRect);
    batch->addChild(body);

    constexpr float fullSize = 1;
    obstacle->carNodeType = world.getCarNodeTypeObstacle();
    obstacle->init(std::string(name), body, shadow, fullSize);
}

} // namespace kart
