/*
 * Supplies the dungeon's maps and decides what becomes of their objects. Groups named for walls
 * become moving blocks, which the base class resets and files, coffins become obstacles, and torch
 * tiles get a looping flame. Objects are told apart by their group's name, and torches by their
 * place in the tileset.
 */
#include "courses/dungeon/course6_1.h"

#include "courses/common/obstacle_builder.h"
#include "courses/dungeon/dungeon_wall.h"
#include "engine/render/animate.h"
#include "engine/render/animation_cache.h"
#include "race/world/map_objects.h"
#include "race/world/repeating_looks.h"
#include "toolkit/p_scale_util.h"

using namespace engine;

namespace kart {
namespace {

/// The tileset "dungeon_object" has still tiles up to here, and then the two frames of a flame.
constexpr float firstFlameX = 128;
constexpr float flameSide = 64;
constexpr float secondsPerFlameFrame = 0.125F;
/// As far back as the ground, behind every kart.
constexpr float flameDepth = -1000;

// Cuts two frames side by side from the tile's own texture, from 128 to 192 and from 192 to 256
// before scaling. They are cached under one name, so all torches share them.
void flicker(RepeatingLooks& looks, const TileObject& object, Sprite* sprite)
{
    const float side = xs(flameSide);
    const Rect first{xs(firstFlameX), 0, side, side};
    const Rect second{first.maxX(), 0, side, side};
    Animation* flame = AnimationCache::get().findOrAdd("dungeon_flame", [&] {
        return Animation::createFromRects(sprite->getTexture(), {first, second}, secondsPerFlameFrame);
    });
    looks.loop(object.map, sprite, Animate::create(flame));
    sprite->setVertexZ(flameDepth);
}

} // namespace

MapNames Course6_1::getMapAry() const
{
    // A map may be listed more than once: 6_1_12.tmx comes twice in a row, so these 20 entries
    // name 19 files.
    return {"6_1_start.tmx", "6_1_2.tmx",  "6_1_3.tmx",  "6_1_4.tmx",  "6_1_5.tmx",
            "6_1_6.tmx",     "6_1_7.tmx",  "6_1_8.tmx",  "6_1_9.tmx",  "6_1_10.tmx",
            "6_1_11.tmx",    "6_1_12.tmx", "6_1_12.tmx", "6_1_13.tmx", "6_1_14.tmx",
            "6_1_15.tmx",    "6_1_16.tmx", "6_1_17.tmx", "6_1_18.tmx", "6_1_goal.tmx"};
}

Sprite* Course6_1::createObjectInstanceForObjectGroup(ObjectGroup* group)
{
    // Part of the name is enough here, but the wall picks its movement by the exact name, and one
    // it doesn't know rises from the floor.
    return nameContains(group->name, "wall") ? make<DungeonWall>() : nullptr;
}

void Course6_1::postCreateAnObjectByObjectGroup(const TileObject& object, Sprite* sprite)
{
    // A tile that begins at 64 lies left of the flames and stays still.
    if (object.tileset->name == "dungeon_object" && object.tileRect.minX() >= xs(firstFlameX))
        flicker(getRepeatingLooks(), object, sprite);
    // The cast gives null for the other sprites, so only walls are set up as blocks.
    if (auto* wall = dynamic_cast<DungeonWall*>(sprite))
        setupBlock(wall, object);
}

bool Course6_1::isCreateObstacle(const ObjectGroup* group, const MapObject* /*object*/) const
{
    return nameContains(group->name, "movable_coffin");
}

bool Course6_1::createAnObstacleByObjectGroup(const TileObject& object, SpriteBatch* batch)
{
    // The group isn't checked here, as isCreateObstacle is what tells coffins from other objects.
    addObstacle(ObstacleBuilder{*this, object, batch}.build<Obstacle>(object.group->name));
    return true;
}

} // namespace kart
