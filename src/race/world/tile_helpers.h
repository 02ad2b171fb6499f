#pragma once

#include "engine/core/geometry.h"
#include "engine/tilemap/tileset.h"
#include "race/world/tile_coord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
class TileLayer;
class TileMap;
} // namespace engine

// Between positions, tiles and what a layer holds there. Positions and rectangles are in map space.
// A map or a layer may be null, and then has no size and no tiles.

namespace kart {

float mapPixelWidth(const engine::TileMap* map);
float mapPixelHeight(const engine::TileMap* map);
bool isTileCoordInLayer(const engine::TileMap* map, TileCoord tile);

/// 0 where there is no tile.
engine::Gid tileGIDAtIfInside(const engine::TileLayer* layer, TileCoord tile);
/// The tile's sprite, which is made on first use; null where there is no tile.
engine::Sprite* tileAtIfInside(engine::TileLayer* layer, TileCoord tile, bool visibleOnly);

engine::Rect tileRectForCoord(const engine::TileMap* map, TileCoord tile);
/// Not clamped to the map. Only orthogonal and isometric maps have an answer; others give (0, 0).
TileCoord tileCoordForPosition(const engine::TileMap* map, engine::Point position);
/// Refills `tiles` with those that the rectangle covers or touches, column by column from the bottom left.
/// Those of an orthogonal map reach past its left and lower edges by up to a map's width and height; those
/// of an isometric map are only its own.
void collectTileCoordsInRect(const engine::TileMap* map, const engine::Rect& rect, TileCoords& tiles,
                             bool isInWorldSpace = false);

// The same through the map that is a layer's parent.

/// Nothing for a layer without a map.
std::optional<TileCoord> tileCoordForPositionInLayer(const engine::TileLayer* layer, engine::Point position);
/// A layer without a map takes the position for a coordinate already.
TileCoord tileCoordOfPoint(const engine::TileLayer* layer, engine::Point position);
void collectTileCoordsInRectOfLayer(const engine::TileLayer* layer, const engine::Rect& rect,
                                    TileCoords& tiles);

/// Whether two ends of segments count as one corner.
bool isNearPoint(engine::Point a, engine::Point b);
/// The drawing depth of something that stands at a point: the higher up, the further back.
float defaultVertexZForPoint(engine::Point point, engine::Size tileSize);

/// A property of the layer's tile there.
std::string getTileProperty(const engine::TileMap* map, const engine::TileLayer* layer, TileCoord tile,
                            std::string_view key, std::string_view fallback);
bool compareTileProperty(const engine::TileMap* map, const engine::TileLayer* layer, TileCoord tile,
                         std::string_view key, std::string_view text);

/// The first tileset that holds the GID and whose picture can be loaded, or null. Tilesets whose name
/// contains `passedOverName`, when one is given, are not looked at.
const engine::Tileset* searchTilesetForGIDFromArray(engine::Gid gid,
                                                    const std::vector<engine::Tileset>& tilesets,
                                                    std::string_view passedOverName = {});

} // namespace kart
