/*
 * Converts between points, rectangles and tile coordinates of a map, and looks up GIDs, sprites,
 * tile properties and tilesets. Rows count from the top while y grows upward, so each conversion
 * has to turn the row around. `collectTileCoordsInRect` picks a separate method for orthogonal and
 * for isometric maps, and finds nothing for other orientations. The GID and property lookups treat
 * a null map or layer like an empty cell.
 */
#include "race/world/tile_helpers.h"

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/tilemap/tile_layer.h"
#include "engine/tilemap/tile_map.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {
namespace {

/// Rounds down. What is absurdly far off, or not a number, stays far off without overflowing.
int toCell(double cells)
{
    constexpr double farOff = 1 << 14;
    // NaN fails the comparison and so takes the lower limit. Flooring, unlike a plain cast, keeps
    // cells left of 0 apart from cell 0: 3.7 gives 3, and -0.2 gives -1.
    return static_cast<int>(std::floor(cells > -farOff ? std::min(cells, farOff) : -farOff));
}

/// From the rectangle's lower left corner rightward to the map's last column and down to its top row. A
/// rectangle reaches out past the map's left and lower edges, where the segment tables file and find the
/// segments that stick out; but it begins no more than a map's width and height out, so that no rectangle,
/// however large, costs more than four times the map's tiles.
void collectOrthogonal(const TileMap* map, const Rect& probe, TileCoords& tiles)
{
    const TileCoord corner = tileCoordForPosition(map, probe.origin);
    // On a map of 10 columns and 6 rows, the start is held to column -10 and row 11 at the
    // furthest, which leaves at most 20 by 12 tiles.
    const TileCoord start{std::max(corner.x, -map->getColumns()), std::min(corner.y, 2 * map->getRows() - 1)};
    for (int column = start.x; column < map->getColumns(); ++column) {
        int row = start.y;
        for (; row >= 0 && tileRectForCoord(map, {column, row}).intersects(probe); --row)
            tiles.push_back({column, row});
        // If not even the start row touches the rectangle, it ends left of this column or lies
        // outside the range altogether, so later columns cannot touch it either.
        if (row == start.y)
            return;
    }
}

/// What of the rectangle lies where a diamond of the map may be, or nothing.
std::optional<Rect> clipToDiamonds(const TileMap* map, const Rect& rect)
{
    const Size tile = map->getTileSize();
    const auto columns = static_cast<float>(map->getColumns());
    const auto rows = static_cast<float>(map->getRows());
    // For 4 columns and 2 rows of tiles 100 by 50, this spans x from 0 to 300 and y from -50 to
    // 100. The lower edge drops below 0 when there are more columns than rows.
    const Rect diamonds{0, (rows - columns) * tile.height / 2, (columns + rows) * tile.width / 2,
                        (columns + rows) * tile.height / 2};
    const float left = std::max(rect.minX(), diamonds.minX());
    const float bottom = std::max(rect.minY(), diamonds.minY());
    const float right = std::min(rect.maxX(), diamonds.maxX());
    const float top = std::min(rect.maxY(), diamonds.maxY());
    if (right < left || top < bottom)
        return std::nullopt;
    return Rect{left, bottom, right - left, top - bottom};
}

/// Diamonds do not line up with a rectangle, so it is sampled every half tile, where the map has them.
void collectIsometric(const TileMap* map, const Rect& rect, TileCoords& tiles)
{
    const std::optional<Rect> clipped = clipToDiamonds(map, rect);
    if (!clipped)
        return;
    const Rect& probe = *clipped;
    const Size step = map->getTileSize() * 0.5F;
    // Rounding up, together with the inclusive loops, makes the samples reach the far edge: a
    // width of 120 with steps of 50 is sampled at 0, 50, 100 and 120. A clipped rectangle of no
    // size still gets one sample.
    const int across = toCell(std::ceil(probe.size.width / step.width));
    const int up = toCell(std::ceil(probe.size.height / step.height));
    for (int j = 0; j <= up; ++j) {
        for (int i = 0; i <= across; ++i) {
            const Point sample{std::min(probe.minX() + static_cast<float>(i) * step.width, probe.maxX()),
                               std::min(probe.minY() + static_cast<float>(j) * step.height, probe.maxY())};
            const TileCoord tile = tileCoordForPosition(map, sample);
            // Only a direct repeat is dropped, so a tile can appear again from another row of
            // samples. Callers must cope with that, as the segment grid does by marking the lists
            // it has visited.
            if (isTileCoordInLayer(map, tile) && (tiles.empty() || tiles.back() != tile))
                tiles.push_back(tile);
        }
    }
}

const TileMap* mapOf(const TileLayer* layer)
{
    // A layer whose parent is not a map has none here, for example one that `SurfaceClipper` has
    // moved into its stencil.
    return layer ? dynamic_cast<const TileMap*>(layer->getParent()) : nullptr;
}

const Value* findTileProperty(const TileMap* map, const TileLayer* layer, TileCoord tile,
                              std::string_view key)
{
    const Gid gid = tileGIDAtIfInside(layer, tile);
    return map && gid != 0 ? map->getTileProperties(gid).find(key) : nullptr;
}

/// A tileset holds the GIDs of as many whole tiles as its picture has room for, margins and spacing
/// aside, whatever count its file gives.
bool holdsInPicture(const Tileset& tileset, Size picture, Gid gid)
{
    const Size tile = tileset.tileSize;
    // The last tile in a row has no spacing after it, so one spacing is added before dividing.
    // With margin 1, spacing 2 and tiles 32 wide, a picture 136 wide gives 136 / 34 = 4.
    const auto across = static_cast<int>((picture.width - 2 * tileset.margin + tileset.spacing) /
                                         (tile.width + tileset.spacing));
    // GIDs are unsigned, so a smaller one has to be refused before the subtraction below, which
    // would wrap around.
    if (across <= 0 || gid < tileset.firstGid)
        return false;
    const Gid index = gid - tileset.firstGid;
    const Gid column = index % static_cast<Gid>(across);
    const Gid row = index / static_cast<Gid>(across);
    const Point corner{tileset.margin + static_cast<float>(column) * (tile.width + tileset.spacing),
                       tileset.margin + static_cast<float>(row) * (tile.height + tileset.spacing)};
    const Rect inPicture{corner, tile};
    if (!inPicture.intersects({{}, picture}) || corner.x >= picture.width || corner.y >= picture.height)
        return false;
    const auto columns = static_cast<Gid>(std::floor(picture.width / tile.width));
    const auto rows = static_cast<Gid>(std::floor(picture.height / tile.height));
    // The test above lets partly visible tiles through. In a picture of 100 by 70 with tiles of 32
    // by 32, a third row starts at 64 and still touches it, but only 3 by 2 whole tiles fit, so
    // index 6 is refused here.
    return index < rows * columns;
}

} // namespace

float mapPixelWidth(const TileMap* map)
{
    return map ? static_cast<float>(map->getColumns()) * map->getTileSize().width : 0;
}

float mapPixelHeight(const TileMap* map)
{
    return map ? static_cast<float>(map->getRows()) * map->getTileSize().height : 0;
}

bool isTileCoordInLayer(const TileMap* map, TileCoord tile)
{
    return map && map->getGrid().contains(tile.x, tile.y);
}

Gid tileGIDAtIfInside(const TileLayer* layer, TileCoord tile)
{
    return layer ? layer->getGid(tile.x, tile.y) : 0;
}

Sprite* tileAtIfInside(TileLayer* layer, TileCoord tile, bool visibleOnly)
{
    if (tileGIDAtIfInside(layer, tile) == 0)
        return nullptr;
    Sprite* sprite = layer->getTileSprite(tile.x, tile.y);
    return visibleOnly && !sprite->isVisible() ? nullptr : sprite;
}

Rect tileRectForCoord(const TileMap* map, TileCoord tile)
{
    if (!map)
        return {};
    const Size size = map->getTileSize();
    // In a map of 6 rows, row 5 lies at y 0 and row 0 five tile heights up. Row 6, outside the
    // map, lies one tile height below 0.
    const int rowsBelow = map->getRows() - (tile.y + 1);
    return {{static_cast<float>(tile.x) * size.width, static_cast<float>(rowsBelow) * size.height}, size};
}

TileCoord tileCoordForPosition(const TileMap* map, Point position)
{
    if (!map)
        return {};
    const Size tile = map->getTileSize();
    const int rows = map->getRows();
    // The reverse of `tileRectForCoord`: with 6 rows of tiles 32 high, y 40 is in row 6 - 1 - 1 =
    // 4, and y -10 in row 6, below the map.
    if (map->getOrientation() == MapOrientation::Orthogonal)
        return {toCell(position.x / tile.width), rows - toCell(position.y / tile.height) - 1};
    if (map->getOrientation() != MapOrientation::Isometric)
        return {};

    // Columns run down to the right and rows down to the left, so x counts with opposite signs in
    // the two. With 2 rows of tiles 100 by 50, the top corner (100, 100) gives column (50 + 50 -
    // 100) / 50 = 0 and row (-50 + 150 - 100) / 50 = 0.
    const float slant = tile.height / tile.width * position.x;
    const float height = mapPixelHeight(map);
    return {toCell((slant + height * 0.5F - position.y) / tile.height),
            toCell((-slant + height * 1.5 - position.y) / tile.height)};
}

void collectTileCoordsInRect(const TileMap* map, const Rect& rect, TileCoords& tiles, bool isInWorldSpace)
{
    // Emptied before any early return, so a reused list never keeps tiles from an earlier search.
    tiles.clear();
    if (!map)
        return;
    Rect probe{isInWorldSpace ? map->convertToNodeSpace(rect.origin) : rect.origin, rect.size};
    probe.size.width += rect.size.width * (1 - map->getScaleX());
    probe.size.height += rect.size.height * (1 - map->getScaleY());
    // An endless or undefined rectangle finds nothing.
    if (!std::isfinite(probe.maxX()) || !std::isfinite(probe.maxY()))
        return;

    if (map->getOrientation() == MapOrientation::Orthogonal)
        collectOrthogonal(map, probe, tiles);
    else if (map->getOrientation() == MapOrientation::Isometric)
        collectIsometric(map, probe, tiles);
}

std::optional<TileCoord> tileCoordForPositionInLayer(const TileLayer* layer, Point position)
{
    const TileMap* map = mapOf(layer);
    return map ? std::optional(tileCoordForPosition(map, position)) : std::nullopt;
}

TileCoord tileCoordOfPoint(const TileLayer* layer, Point position)
{
    // Without a map, the point is taken as already counted in tiles: (3.7, 2.2) gives (3, 2).
    return tileCoordForPositionInLayer(layer, position)
        .value_or(TileCoord{toCell(position.x), toCell(position.y)});
}

void collectTileCoordsInRectOfLayer(const TileLayer* layer, const Rect& rect, TileCoords& tiles)
{
    collectTileCoordsInRect(mapOf(layer), rect, tiles);
}

bool isNearPoint(Point a, Point b)
{
    return distance(a, b) < xs(5);
}

float defaultVertexZForPoint(Point point, Size tileSize)
{
    // Points further up lie further back, by 1 for each tile height: with tiles 50 high, y 0 gives
    // -1 and y 100 gives -3.
    return -(tileSize.height + point.y) / tileSize.height;
}

std::string getTileProperty(const TileMap* map, const TileLayer* layer, TileCoord tile, std::string_view key,
                            std::string_view fallback)
{
    const Value* value = findTileProperty(map, layer, tile, key);
    // The fallback covers an empty cell, a null map or layer and a missing key alike.
    return value ? value->asString() : std::string(fallback);
}

bool compareTileProperty(const TileMap* map, const TileLayer* layer, TileCoord tile, std::string_view key,
                         std::string_view text)
{
    return getTileProperty(map, layer, tile, key, "") == text;
}

const Tileset* searchTilesetForGIDFromArray(Gid gid, const std::vector<Tileset>& tilesets,
                                            std::string_view passedOverName)
{
    // Tilesets are judged by their pictures, so more than one may claim a GID; the first in the
    // list wins. The result points into the caller's vector and is valid only while that stays
    // unchanged.
    for (const Tileset& tileset : tilesets) {
        // The emptiness test is needed because every name contains an empty text, which would pass
        // over all tilesets.
        if (!passedOverName.empty() && tileset.name.find(passedOverName) != std::string::npos)
            continue;
        const Texture* picture = TextureCache::get().load(tileset.image);
        // A tileset whose picture does not load is skipped.
        if (picture && holdsInPicture(tileset, picture->getSize(), gid))
            return &tileset;
    }
    return nullptr;
}

} // namespace kart
