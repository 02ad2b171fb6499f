#pragma once

#include "engine/scene/node.h"
#include "engine/tilemap/map_info.h"

#include <string>
#include <vector>

namespace engine {

class ShaderProgram;
class Sprite;
class TileAtlas;

/// One layer of tiles, a node the size of its map. It draws only the tiles in view, from the top row
/// down, and after them its children. It works with or without the map as its parent.
///
/// The property "cc_vertexz" gives the tiles' depth: a number, or "automatic" for -(rows - row).
/// A tileset whose picture is missing costs a log line; its tiles are there but do not show.
class TileLayer : public Node {
public:
    static TileLayer* create(MapInfo* map, const LayerInfo& layer);
    TileLayer(MapInfo* map, LayerInfo layer);
    ~TileLayer() override;

    const std::string& getName() const { return layer_.name; }
    const Dictionary& getProperties() const { return layer_.properties; }
    const MapGrid& getGrid() const { return map_->grid; }
    int getColumns() const { return getGrid().columns; }
    int getRows() const { return getGrid().rows; }
    /// The size of the map's cells; the tileset's tiles may be larger.
    Size getTileSize() const { return getGrid().tileSize; }
    /// The first of the tilesets that its tiles come from. Null when it has no tiles.
    const Tileset* getTileset() const;

    /// Without the flip bits. 0 for an empty cell, and outside the layer.
    Gid getGid(int column, int row) const
    {
        return getGrid().contains(column, row) ? cellAt(column, row) & ~tileFlip::all : 0;
    }
    /// The keys (column + row x columns) of the cells that have a tile, ascending.
    std::vector<int> getTileKeys() const;
    /// Where a tile's bottom-left corner is drawn: its cell's, moved by the tileset's offset.
    Point getTilePosition(int column, int row) const;

    /// The tile as a sprite, which from then on is drawn in its stead: a child anchored bottom left, at
    /// the tile's position and depth, tagged with its key. Null where there is no tile.
    Sprite* getTileSprite(int column, int row);
    /// Null unless `getTileSprite` has made it.
    Sprite* findTileSprite(int column, int row) const;

    /// Whether its tiles leave nothing to be seen of an area in its own space that was drawn before them
    /// at that depth. In doubt, false.
    bool hides(const Rect& area, float depth) const;

    /// For the tiles and their sprites. Null is the standard program.
    void setShaderProgram(ShaderProgram* program);

    void visit(Renderer& renderer, const DrawState& parent) override;
    void draw(Renderer& renderer, const DrawState& own) override;

private:
    Gid cellAt(int column, int row) const
    {
        return layer_.cells[static_cast<std::size_t>(getGrid().keyOf(column, row))];
    }
    void collectAtlases();
    const TileAtlas& atlasFor(Gid gid) const;
    bool isCellSolid(int column, int row) const;
    float depthOf(int column, int row) const;
    Sprite* makeTileSprite(int column, int row) const;
    void drawTile(Renderer& renderer, const DrawState& own, int column, int row, Rgba tint) const;

    Ref<MapInfo> map_;
    LayerInfo layer_;
    /// One for each tileset in use, by ascending first GID.
    std::vector<TileAtlas> atlases_;
    /// The box that holds any tile, from its cell's origin.
    Rect tileReach_;
    /// Whether every tile fills its cell exactly, so that none overlaps another.
    bool fitsCells_ = false;
    bool hasAutomaticDepth_ = false;
    float fixedDepth_ = 0;
    Ref<ShaderProgram> program_;
    /// By key; empty until the first is made.
    std::vector<Ref<Sprite>> sprites_;
};

} // namespace engine
