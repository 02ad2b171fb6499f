#pragma once

#include "engine/tilemap/tile_map.h"
#include "race/world/tile_coord.h"
#include "race/world/tmx_layer_id.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kart {

/// One map of a course's chain, with what the race has worked out about its tiles.
class CourseMap : public engine::TileMap {
public:
    /// A rectangle of the "wall" group: a kart whose centre is inside it drops to its height.
    struct Wall {
        engine::Rect area;
        unsigned blockHeight = 0;
    };

    CourseMap(engine::MapInfo* info, std::string fileName, std::size_t index);

    const std::string& getFileName() const { return fileName_; }
    /// Its place in the chain, from 0.
    std::size_t getIndex() const { return index_; }

    /// Whether it was on the screen when last looked at. Unlike `isVisible`, a race reset leaves it alone.
    bool isOnScreen() const { return isOnScreen_; }
    void setIsOnScreen(bool isOnScreen) { isOnScreen_ = isOnScreen; }

    /// Null when the map has no such layer. Water and aura layers are found too, though not children.
    engine::TileLayer* layerForId(TmxLayerId id) const;
    /// Of several layers with one id, the last stays.
    void registerLayer(TmxLayerId id, engine::TileLayer* layer);

    /// Whether its lowest layer covers an area of the course that was drawn before it at that depth.
    bool hides(const engine::Rect& area, float depth) const;

    TileCoord coordOfKey(int key) const { return {key % getColumns(), key / getColumns()}; }
    /// As `collectTileCoordsInRect`, in a list that is good until the next call.
    const TileCoords& tilesUnder(const engine::Rect& rect) const;

    /// Reads the "vertexZ" layer: each upright run of its tiles takes the depth of the run's top tile.
    void buildDepthTable();
    /// The depth of a tile of the "vertexZ" layer; nothing where that has no tile.
    std::optional<float> markedDepthAt(TileCoord tile) const;

    void readWalls();
    const std::vector<Wall>& getWalls() const { return walls_; }

    /// The block height that a kart must stand on to take the coin of a tile inside the map.
    unsigned getCoinHeight(TileCoord tile) const;
    void setCoinHeight(TileCoord tile, unsigned height);

private:
    struct RegisteredLayer {
        TmxLayerId id;
        engine::Ref<engine::TileLayer> layer;
    };

    std::size_t keyOf(TileCoord tile) const;
    std::size_t tileCount() const;

    std::string fileName_;
    std::size_t index_;
    bool isOnScreen_ = false;
    /// The race's own layers by their id, and the course's after them.
    std::array<engine::Ref<engine::TileLayer>, standardTmxLayerCount> standardLayers_;
    std::vector<RegisteredLayer> layers_;
    std::vector<Wall> walls_;
    mutable TileCoords tilesUnder_;
    // By tile key, or empty for a map without the layer.
    std::vector<std::optional<float>> depths_;
    std::vector<unsigned> coinHeights_;
};

} // namespace kart
