/*
 * Reads block heights and drawing depths from a map's data layers. Depth begins at the value for
 * the bare bottom edge and is lowered by marked tiles along that edge. Height is a tile's GID
 * counted from the first GID of the height tileset, and holds only if all the tiles found under
 * the rectangle agree.
 */
#include "race/world/map_heights.h"

#include "engine/tilemap/tile_layer.h"
#include "race/karts/car_node.h"
#include "race/world/course_map.h"
#include "race/world/tile_helpers.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>

using namespace engine;

namespace kart {
namespace {

/// Every depth is taken a little above the point that it stands for.
Point raisedForProbe(Point point)
{
    const float vertexZProbeOffset = ys(10);
    return {point.x, point.y + vertexZProbeOffset};
}

} // namespace

float standingDepth(const CourseMap* map, Point point)
{
    return defaultVertexZForPoint(raisedForProbe(point), map->getTileSize());
}

float _getVertexZForPos(const CourseMap* map, const Rect& rect)
{
    if (!map)
        return 0;
    float depth = standingDepth(map, rect.origin);
    if (!map->layerForId(TmxLayerId::VertexZ))
        return depth;

    // Each step along the bottom edge is half a tile longer than the one before.
    const Point corner = raisedForProbe(rect.origin);
    const float tileWidth = map->getTileSize().width;
    for (int k = 0;; ++k) {
        // With tiles 32 wide the probes lie 0, 16, 48 and 96 from the left edge. A rectangle 60
        // wide is therefore probed at 0, 16 and 48, and its right corner is not probed itself.
        const float x = rect.origin.x + tileWidth * static_cast<float>(k * (k + 1)) / 4;
        if (!(x <= rect.maxX()))
            return depth;
        // The smaller depth is the one further back, so a mark can push the result back but never
        // forward.
        if (const auto marked = map->markedDepthAt(tileCoordForPosition(map, {x, corner.y})))
            depth = std::min(depth, *marked);
    }
}

Gid firstHeightGid(const CourseMap* map)
{
    for (const TmxLayerId id : {TmxLayerId::Height, TmxLayerId::HeightOptional}) {
        const TileLayer* layer = map->layerForId(id);
        if (layer && layer->getTileset())
            return layer->getTileset()->firstGid;
    }
    return 0;
}

HeightReading readHeightTiles(const CourseMap* map, const Rect& rect, bool countsOptional)
{
    const TileLayer* heights = map->layerForId(TmxLayerId::Height);
    if (!heights)
        return {};
    const TileLayer* optional = countsOptional ? map->layerForId(TmxLayerId::HeightOptional) : nullptr;
    const Gid ground = firstHeightGid(map);

    HeightReading reading;
    for (const TileCoord tile : map->tilesUnder(rect)) {
        Gid gid = tileGIDAtIfInside(heights, tile);
        if (gid == 0)
            gid = tileGIDAtIfInside(optional, tile);
        // No tile in either layer is a gap, not ground: it is skipped and cannot cause a
        // disagreement.
        if (gid == 0)
            continue;
        // With the first GID at 100, tiles 102, 102 and 105 read 2, 2 and then 5, and the answer
        // is 5 with tilesAgree false.
        if (reading.height && *reading.height != gid - ground)
            return {gid - ground, false};
        reading = {gid - ground, true};
    }
    return reading;
}

float _getHeightForPos(const CourseMap* map, const Rect& rect, const Node* node)
{
    if (!map)
        return 0;
    const auto* car = dynamic_cast<const CarNode*>(node);
    // The cast gives null for a null node as for one that is not a car, and then optional heights
    // do not count.
    const HeightReading reading = readHeightTiles(map, rect, car && (car->isAir || car->isSlope));
    // tilesAgree is set only together with a height, so the height is there whenever it is read.
    return reading.tilesAgree ? static_cast<float>(*reading.height) : 0;
}

} // namespace kart
