#pragma once

#include "race/world/tile_object.h"

namespace engine {
class Node;
class Sprite;
class SpriteBatch;
} // namespace engine

namespace kart {

class CourseHooks;
class CourseTables;
class MapChain;
class RepeatingLooks;

/// Turns the tile objects of a chain into sprites and obstacles, which share one batch for each texture.
class CourseObjects {
public:
    CourseObjects(CourseHooks& course, const MapChain& chain, const CourseTables& tables,
                  engine::Node* scalableNode, RepeatingLooks& looks);

    /// Gives each tile object of the "object" groups its sprite, or restores the one that it has.
    void createObjectsByObjectGroup();
    /// Lets the course make an obstacle of each tile object that it picks.
    void createObstaclesByObjectGroup();

private:
    void placeObject(const TileObject& object);
    engine::Sprite* createSprite(const TileObject& object, engine::SpriteBatch* batch);
    void placeObstacle(const TileObject& object);
    engine::SpriteBatch* batchFor(engine::Texture* texture);

    CourseHooks& course_;
    const MapChain& chain_;
    const CourseTables& tables_;
    engine::Node* scalableNode_;
    RepeatingLooks& looks_;
};

} // namespace kart
