/*
 * Puts a map's tiles back as they were before a race, layer by layer. Hidden sprites are reset
 * first; coins and barrels are then given the depth and height of the block beneath them, whether
 * they had been hidden or not.
 */
#include "race/world/map_pickups.h"

#include "engine/render/sprite.h"
#include "engine/tilemap/tile_layer.h"
#include "race/world/course_map.h"
#include "race/world/map_heights.h"

using namespace engine;

namespace kart {
namespace {

void bringBack(TileLayer* layer, TileCoord tile)
{
    Sprite* sprite = layer->findTileSprite(tile.x, tile.y);
    if (!sprite || sprite->isVisible())
        return;
    // Whatever hid the sprite may have faded, turned or moved it, so all of that is undone, and
    // its actions are stopped lest they go on changing it. The position must be right before
    // standOnBlock reads the bounding box.
    sprite->setVisible(true);
    sprite->setOpacity(255);
    sprite->setRotation(0);
    sprite->stopAllActions();
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(layer->getTilePosition(tile.x, tile.y));
}

/// Gives the tile the depth of the block under it, and answers that block's height.
float standOnBlock(const CourseMap* map, Sprite* sprite)
{
    const Rect box = sprite->getBoundingBox();
    const float height = _getHeightForPos(map, box, sprite);
    // A block 3 steps high adds 30 to the depth.
    sprite->setVertexZ(_getVertexZForPos(map, box) + depthPerHeightStep * height);
    return height;
}

} // namespace

void restorePickups(CourseMap* map)
{
    for (TileLayer* layer : map->getLayers()) {
        const bool holdsCoins = layer == map->layerForId(TmxLayerId::Item);
        const bool holdsBarrels = layer == map->layerForId(TmxLayerId::Barrela);
        // Only a tile that has become a sprite can have been hidden.
        if (!holdsCoins && !holdsBarrels && layer->getChildren().empty())
            continue;

        for (const int key : layer->getTileKeys()) {
            const TileCoord tile = map->coordOfKey(key);
            bringBack(layer, tile);
            // Tiles of other layers need no block height.
            if (!holdsCoins && !holdsBarrels)
                continue;
            const float height = standOnBlock(map, layer->getTileSprite(tile.x, tile.y));
            if (holdsCoins)
                map->setCoinHeight(tile, static_cast<unsigned>(height));
        }
    }
}

} // namespace kart
