#pragma once

#include "engine/scene/node.h"
#include "engine/tilemap/map_info.h"

#include <string_view>
#include <vector>

namespace engine {

class TileLayer;

/// A map on the stage: a node the size of its grid. It starts without children; its owner makes a
/// `TileLayer` of each layer that it wants, and puts it here or elsewhere.
class TileMap : public Node {
public:
    static TileMap* create(MapInfo* info);
    explicit TileMap(MapInfo* info);

    MapInfo* getInfo() const { return info_; }
    const MapGrid& getGrid() const { return info_->grid; }
    int getColumns() const { return getGrid().columns; }
    int getRows() const { return getGrid().rows; }
    Size getTileSize() const { return getGrid().tileSize; }
    MapOrientation getOrientation() const { return getGrid().orientation; }

    const Dictionary& getProperties() const { return info_->properties; }
    /// Empty for a tile without any.
    const Dictionary& getTileProperties(Gid gid) const;

    /// The info's own list: the owner may filter and reorder it.
    std::vector<Ref<ObjectGroup>>& getObjectGroups() const { return info_->objectGroups; }
    /// The first of that name, or null.
    ObjectGroup* getObjectGroup(std::string_view name) const;

    /// The children that are tile layers.
    std::vector<TileLayer*> getLayers() const;
    /// The first of those with that name, or null.
    TileLayer* getLayer(std::string_view name) const;

private:
    Ref<MapInfo> info_;
};

} // namespace engine
