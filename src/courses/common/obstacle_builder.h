#pragma once

#include "race/obstacles/obstacle.h"
#include "race/world/tile_object.h"

#include <string_view>

namespace engine {
class SpriteBatch;
}

namespace kart {

class RaceWorld;

/// Turns a tile object of a map into an obstacle. Its ground body shows the object's tile and lies on the
/// object's centre. The course sets up what it is given and then hands it to `RaceWorld::addObstacle`:
///
///     auto* bus = ObstacleBuilder{*this, object, batch}.build<Bus>(object.group->name);
///     bus->isAutoDrive = true;
///     addObstacle(bus);
struct ObstacleBuilder {
    RaceWorld& world;
    const TileObject& object;
    engine::SpriteBatch* batch;

    /// With a body that shows the object's tile too.
    template <class Kind, class Body = CarSprite>
    Kind* build(std::string_view name) const
    {
        return build<Kind, Body>(name, object.tileRect);
    }

    /// With a body that shows another part of the tile's texture.
    template <class Kind, class Body = CarSprite>
    Kind* build(std::string_view name, const engine::Rect& bodyRect) const
    {
        auto* obstacle = engine::make<Kind>();
        assemble(obstacle, name, engine::make<Body>(), bodyRect);
        return obstacle;
    }

private:
    void assemble(Obstacle* obstacle, std::string_view name, CarSprite* body,
                  const engine::Rect& bodyRect) const;
};

} // namespace kart
