#pragma once

#include "race/race_world.h"

#include <functional>

namespace kart {
class Obstacle;
}

namespace support {

/// A race with the least scene round it: it starts as it enters the stage, its camera is fixed to the
/// followed car, and its controls are a field. Derive from it to answer course hooks.
class TestRace : public kart::RaceWorld {
public:
    /// Makes the obstacle of one tile object, whose group's name starts with "obstacle".
    using ObstacleMaker = std::function<kart::Obstacle*(const kart::TileObject&)>;

    /// Puts everything back on the grid and races again.
    void restart();
    /// The racer of that name: "player", "turtle", "gorilla" or "rabbit".
    kart::CarNode* racer(std::string_view name) const;

    void onEnter() override;
    void update(float dt) override;

    kart::MapNames getMapAry() const override { return mapNames; }
    bool isCreateObstacle(const engine::ObjectGroup* group, const engine::MapObject*) const override;
    /// Gives the new obstacle a body and a ground body that both show the object's tile.
    bool createAnObstacleByObjectGroup(const kart::TileObject& object, engine::SpriteBatch* batch) override;

    void applyVelocityToPlayer(float dt) override;
    bool hasActionButtonA() const override { return false; }
    void onCoinTaken() override { ++coins; }
    void goal(float delay) override;
    void retry() override { ++retries; }

    // Set before it enters the stage
    kart::MapNames mapNames;
    ObstacleMaker makeObstacle;

    /// The player's throttle and steering.
    engine::Point input;

    // What happened
    engine::Result<void> built;
    int coins = 0;
    int goals = 0;
    int retries = 0;

private:
    void followCameraTarget();
};

} // namespace support
