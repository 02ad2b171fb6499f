#pragma once

#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/core/result.h"
#include "engine/core/value.h"
#include "engine/tilemap/map_grid.h"
#include "engine/tilemap/object_group.h"
#include "engine/tilemap/tileset.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayerInfo {
    std::string name;
    bool visible = true;
    std::uint8_t opacity = 255;
    /// Where the layer is drawn from the map's corner, y upward.
    Point offset;
    /// The custom properties, as texts.
    Dictionary properties;
    /// A GID with its flip bits for every cell of the grid, by `MapGrid::keyOf`.
    std::vector<Gid> cells;
};

/// A TMX file as read, before anything is built from it. The reader promises that every layer fills
/// the grid and that every tile of a layer is in a tileset.
class MapInfo : public Object {
public:
    /// Reads an asset. External tilesets and pictures are found from the file that names them.
    static Result<Ref<MapInfo>> load(std::string_view name);
    /// Reads a map from memory as if it were the file at `path`.
    static Result<Ref<MapInfo>> parse(std::string_view xml, const std::string& path);

    MapGrid grid;
    /// The custom properties, as texts.
    Dictionary properties;
    /// By ascending first GID.
    std::vector<Tileset> tilesets;
    /// From the back to the front.
    std::vector<LayerInfo> layers;
    std::vector<Ref<ObjectGroup>> objectGroups;
    std::map<Gid, Dictionary> tileProperties;

    /// Null when no tileset holds it.
    const Tileset* tilesetForGid(Gid gid) const;
};

} // namespace engine
