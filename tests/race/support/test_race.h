#pragma once

#include "race/support/bare_race.h"

#include <functional>

namespace kart {
class Obstacle;
}

namespace support {

/// A bare race on no course. Derive from it to answer course hooks.
class TestRace : public BareRace<kart::RaceWorld> {
public:
    /// Makes the obstacle of one tile object, whose group's name starts with "obstacle".
    using ObstacleMaker = std::function<kart::Obstacle*(const kart::TileObject&)>;

    bool isCreateObstacle(const engine::ObjectGroup* group, const engine::MapObject*) const override;
    /// Gives the new obstacle a body and a ground body that both show the object's tile.
    bool createAnObstacleByObjectGroup(const kart::TileObject& object, engine::SpriteBatch* batch) override;

    /// Set before it enters the stage.
    ObstacleMaker makeObstacle;
};

} // namespace support
