/*
 * Builds the sprites and obstacles that the tile objects of a chain's maps describe. Each object
 * is read into a `TileObject` and offered to the course's hooks; in the object pass, what the
 * course does not make itself becomes a sprite in the batch of its texture. Batches and sprites
 * are found again by tag, so a second run of `createObjectsByObjectGroup` restores sprites instead
 * of adding copies. Obstacles take a separate pass, in which the course makes them.
 */
#include "race/world/course_objects.h"

#include "engine/actions/actions.h"
#include "engine/render/shader_cache.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture_cache.h"
#include "race/world/course_tables.h"
#include "race/world/map_chain.h"
#include "race/world/map_objects.h"
#include "race/world/repeating_looks.h"
#include "race/world/tile_helpers.h"

using namespace engine;

namespace kart {
namespace {

/// Nothing for an object that shows no tile.
std::optional<TileObject> readTileObject(CourseMap* map, ObjectGroup* group, MapObject* object)
{
    const Gid gid = asUnsigned(object->get("gid"));
    const Tileset* tileset = searchTilesetForGIDFromArray(gid, map->getInfo()->tilesets);
    if (!tileset)
        return std::nullopt;
    Texture* texture = TextureCache::get().load(tileset->image);
    return TileObject{map, group,   object,  objectPosition(object),
                      gid, tileset, texture, tileset->rectForGid(gid)};
}

int tagOf(const Object* object)
{
    return static_cast<int>(object->getId());
}

bool isNavigationArrow(const TileObject& object)
{
    return object.tileset->name == "navigation_arrow";
}

/// Where in its picture an object is sorted by depth: 0 at the bottom, 1 at the top.
float depthAnchorOf(const TileObject& object)
{
    constexpr float notGiven = -1;
    // -1 stands for a missing property, so that an anchor of 0 set on the object still wins over
    // the group's; without either, the middle is used.
    const float own = floatOr(object.object->get("vertex_anchorPointY"), notGiven);
    return own != notGiven ? own : floatOr(object.group->get("vertex_anchorPointY"), 0.5F);
}

float depthOf(const TileObject& object)
{
    // A number given on the object is its depth as it stands; with `automatic` or no value, the
    // depth comes from the position.
    const Value& fixed = object.object->get("cc_vertexz");
    if (!fixed.isNull() && fixed.asString() != "automatic")
        return fixed.asFloat();
    // An object at y 100 whose tile is 64 high, with an anchor of 0.5, is sorted by the point at y
    // 132.
    const Point depthPoint = object.position + Point{0, depthAnchorOf(object) * object.tileRect.size.height};
    return defaultVertexZForPoint(depthPoint, object.map->getTileSize());
}

void restore(Sprite* sprite)
{
    // Actions go first, as one still running could change the look again after the lines below.
    sprite->stopAllActions();
    sprite->setOpacity(255);
    sprite->setVisible(true);
    sprite->setScale(1);
}

} // namespace

CourseObjects::CourseObjects(CourseHooks& course, const MapChain& chain, const CourseTables& tables,
                             Node* scalableNode, RepeatingLooks& looks)
    : course_(course), chain_(chain), tables_(tables), scalableNode_(scalableNode), looks_(looks)
{
}

void CourseObjects::createObjectsByObjectGroup()
{
    for (CourseMap* map : chain_.getTiledMapAry()) {
        for (ObjectGroup* group : map->getObjectGroups()) {
            if (!nameContains(group->name, "object"))
                continue;
            for (MapObject* object : group->objects) {
                if (const auto tileObject = readTileObject(map, group, object))
                    placeObject(*tileObject);
            }
        }
    }
}

void CourseObjects::createObstaclesByObjectGroup()
{
    for (CourseMap* map : chain_.getTiledMapAry()) {
        for (ObjectGroup* group : map->getObjectGroups()) {
            for (MapObject* object : group->objects) {
                // Asked before the object is read, so that an object the course passes over loads
                // no texture here.
                if (!course_.isCreateObstacle(group, object))
                    continue;
                if (const auto tileObject = readTileObject(map, group, object))
                    placeObstacle(*tileObject);
            }
        }
    }
}

void CourseObjects::placeObject(const TileObject& object)
{
    course_.preCreateAnObjectByObjectGroup(object);
    Sprite* sprite = nullptr;
    if (!course_.createAnObjectByObjectGroup(object)) {
        SpriteBatch* batch = batchFor(object.texture);
        sprite = static_cast<Sprite*>(batch->getChildByTag(tagOf(object.object)));
        // An arrow that is already there is left alone: `restore` would stop the blinking that
        // `createSprite` started, and nothing here would start it again.
        if (!sprite)
            sprite = createSprite(object, batch);
        else if (!isNavigationArrow(object))
            restore(sprite);
    }
    // `sprite` is null here when the course made the object itself.
    course_.postCreateAnObjectByObjectGroup(object, sprite);
}

Sprite* CourseObjects::createSprite(const TileObject& object, SpriteBatch* batch)
{
    Sprite* sprite = course_.createObjectInstanceForObjectGroup(object.group);
    if (!sprite)
        sprite = Sprite::create();
    sprite->initFromTexture(object.texture, object.tileRect);
    sprite->setPosition(batch->convertToNodeSpace(object.map->convertToWorldSpace(object.center())));
    sprite->setVertexZ(depthOf(object));
    sprite->setTag(tagOf(object.object));
    batch->addChild(sprite);
    if (isNavigationArrow(object))
        looks_.loop(object.map, sprite, Blink::create(2.0F, 5));
    return sprite;
}

void CourseObjects::placeObstacle(const TileObject& object)
{
    SpriteBatch* batch = batchFor(object.texture);
    // The hook needs a batch to work with, so one is made first, and taken away again if the
    // course made nothing and the batch holds no other sprite.
    if (!course_.createAnObstacleByObjectGroup(object, batch) && batch->getChildren().empty())
        batch->removeFromParent();
    // A single reference left is taken to be the cache's own, so the texture is let go.
    if (object.texture->getReferenceCount() == 1)
        TextureCache::get().remove(object.texture);
}

SpriteBatch* CourseObjects::batchFor(Texture* texture)
{
    // The unchecked cast needs texture ids to be the tags of batches alone among this node's
    // children.
    if (Node* existing = scalableNode_->getChildByTag(tagOf(texture)))
        return static_cast<SpriteBatch*>(existing);

    // Smoothed edges would write their half-transparent fringe into the depth buffer.
    texture->setFilter(TextureFilter::Nearest);
    SpriteBatch* batch = SpriteBatch::createFromTexture(texture, tables_.getCapacityForTexture(texture));
    batch->setShaderProgram(ShaderCache::get().alphaTest());
    batch->setTag(tagOf(texture));
    scalableNode_->addChild(batch);
    return batch;
}

} // namespace kart
