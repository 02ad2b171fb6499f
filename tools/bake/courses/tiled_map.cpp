/*
 * Finds a map's layers and groups by name, adding them on demand, so callers can fill one without
 * setting it up first.
 */
#include "bake/courses/tiled_map.h"

#include <algorithm>

namespace bake {

TileLayer& TiledMap::layer(const std::string& name)
{
    if (const auto found = std::ranges::find(layers, name, &TileLayer::name); found != layers.end())
        return *found;
    // Sized from the map's columns and rows as they are now, so both must be set before a layer is
    // first asked for. Adding one can move the others, which ends earlier references to them.
    return layers.emplace_back(TileLayer{name, {}, std::vector(rows, std::vector<Tile>(columns))});
}

ObjectGroup& TiledMap::group(const std::string& name)
{
    if (const auto found = std::ranges::find(groups, name, &ObjectGroup::name); found != groups.end())
        return *found;
    return groups.emplace_back(ObjectGroup{name, {}, {}});
}

void TiledMap::addPolyline(const std::string& groupName, const Polyline& points, const Properties& settings)
{
    // The points must not be empty, as the first becomes the position.
    group(groupName).objects.push_back(
        {.position = points.front(), .points = points, .properties = settings});
}

Tile TiledMap::tileAt(const std::string& layerName, int column, int row) const
{
    const auto found = std::ranges::find(layers, layerName, &TileLayer::name);
    if (found == layers.end() || column < 0 || column >= columns || row < 0 || row >= rows)
        return {};
    return found->rows[row][column];
}

} // namespace bake
