/*
 * Keeps what the race looks up about one map of the chain: its layers by id, its walls, and a
 * depth and a coin height for each tile. The two tile tables are flat lists indexed by `keyOf`.
 * They stay empty until `buildDepthTable` or `setCoinHeight` fills them, and their readers take an
 * empty list as no depth or a height of 0.
 */
#include "race/world/course_map.h"

#include "engine/tilemap/tile_layer.h"
#include "race/world/map_heights.h"
#include "race/world/map_objects.h"
#include "race/world/tile_helpers.h"

using namespace engine;

namespace kart {

CourseMap::CourseMap(MapInfo* info, std::string fileName, std::size_t index)
    : TileMap(info), fileName_(std::move(fileName)), index_(index)
{
    tilesUnder_.reserve(tilesUnderACar);
}

TileLayer* CourseMap::layerForId(TmxLayerId id) const
{
    if (const auto index = static_cast<std::size_t>(id); index < standardTmxLayerCount)
        return standardLayers_[index];
    for (const RegisteredLayer& registered : layers_) {
        if (registered.id == id)
            return registered.layer;
    }
    return nullptr;
}

// Layers beyond the standard ids go in at the front of the list, so `layerForId`, which stops at
// the first match, finds the newest.
void CourseMap::registerLayer(TmxLayerId id, TileLayer* layer)
{
    if (id == TmxLayerId::None)
        return;
    if (const auto index = static_cast<std::size_t>(id); index < standardTmxLayerCount)
        standardLayers_[index] = layer;
    else
        layers_.insert(layers_.begin(), {id, layer});
}

bool CourseMap::hides(const Rect& area, float depth) const
{
    const auto* ground =
        getChildren().empty() ? nullptr : dynamic_cast<TileLayer*>(getChildren().front().get());
    // Moves the area into the ground layer's own space: with the map at x 300 and the layer at 20,
    // an area at 350 becomes 30.
    return isVisible() && ground &&
           ground->hides(area.movedBy(-getPosition() - ground->getPosition()), depth);
}

const TileCoords& CourseMap::tilesUnder(const Rect& rect) const
{
    collectTileCoordsInRect(this, rect, tilesUnder_);
    return tilesUnder_;
}

void CourseMap::buildDepthTable()
{
    const TileLayer* layer = layerForId(TmxLayerId::VertexZ);
    if (!layer)
        return;

    // Keys ascend from the top row, so the tile above has its depth already.
    depths_.assign(tileCount(), std::nullopt);
    for (const int key : layer->getTileKeys()) {
        const TileCoord tile = coordOfKey(key);
        const std::optional<float> above = markedDepthAt(tile - TileCoord{0, 1});
        // With tiles in rows 3, 4 and 5 of a column, row 3 gets its own standing depth and the
        // others copy it; after a gap, a new run starts.
        depths_[keyOf(tile)] = above ? *above : standingDepth(this, tileRectForCoord(this, tile).origin);
    }
}

std::optional<float> CourseMap::markedDepthAt(TileCoord tile) const
{
    if (depths_.empty() || !isTileCoordInLayer(this, tile))
        return std::nullopt;
    return depths_[keyOf(tile)];
}

void CourseMap::readWalls()
{
    const ObjectGroup* group = getObjectGroup("wall");
    if (!group)
        return;
    for (const MapObject* object : group->objects)
        walls_.push_back({{objectPosition(object), objectSize(object)}, asUnsigned(object->get("b"))});
}

unsigned CourseMap::getCoinHeight(TileCoord tile) const
{
    return coinHeights_.empty() ? 0 : coinHeights_[keyOf(tile)];
}

void CourseMap::setCoinHeight(TileCoord tile, unsigned height)
{
    // The first coin makes the list, with 0 for the other tiles; later calls keep the heights
    // already set.
    coinHeights_.resize(tileCount());
    coinHeights_[keyOf(tile)] = height;
}

std::size_t CourseMap::keyOf(TileCoord tile) const
{
    return static_cast<std::size_t>(getGrid().keyOf(tile.x, tile.y));
}

std::size_t CourseMap::tileCount() const
{
    // The key of the first tile below the last row is one past the highest key: 20 columns and 10
    // rows give 200.
    return keyOf({0, getRows()});
}

} // namespace kart
