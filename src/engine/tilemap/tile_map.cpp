/*
 * Gives access to a loaded map's data by GID or name, and finds tile layers among the node's
 * current children rather than in a list of its own.
 */
#include "engine/tilemap/tile_map.h"

#include "engine/tilemap/tile_layer.h"

namespace engine {

TileMap* TileMap::create(MapInfo* info)
{
    return info ? make<TileMap>(info) : nullptr;
}

TileMap::TileMap(MapInfo* info) : info_(info)
{
    Node::setContentSize(info->grid.extent());
}

const Dictionary& TileMap::getTileProperties(Gid gid) const
{
    // Returned by reference, so the empty one has to outlive the call.
    static const Dictionary none;
    const auto found = info_->tileProperties.find(gid);
    return found == info_->tileProperties.end() ? none : found->second;
}

ObjectGroup* TileMap::getObjectGroup(std::string_view name) const
{
    for (ObjectGroup* group : info_->objectGroups) {
        if (group->name == name)
            return group;
    }
    return nullptr;
}

std::vector<TileLayer*> TileMap::getLayers() const
{
    std::vector<TileLayer*> layers;
    for (Node* child : getChildren()) {
        // Children of other kinds may stand among the layers; the cast gives null for them.
        if (auto* layer = dynamic_cast<TileLayer*>(child))
            layers.push_back(layer);
    }
    return layers;
}

TileLayer* TileMap::getLayer(std::string_view name) const
{
    // Searches a list built afresh on each call, so keep the result rather than ask in every
    // frame.
    for (TileLayer* layer : getLayers()) {
        if (layer->getName() == name)
            return layer;
    }
    return nullptr;
}

} // namespace engine
