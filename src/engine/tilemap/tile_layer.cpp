/*
 * Draws a layer's cells as textured quads, and hands out single tiles as sprites on request. The
 * constructor copies the layer and builds one atlas for each tileset that its cells use; drawing,
 * placing and the test for solid cells then find a tile's atlas by GID through `atlasFor`.
 * `sprites_` ties the two ways of showing a tile together: once a cell has a sprite there, `draw`
 * leaves the cell out and `hides` no longer counts on it.
 */
#include "engine/tilemap/tile_layer.h"

#include "engine/render/renderer.h"
#include "engine/render/shader_program.h"
#include "engine/render/sprite.h"
#include "engine/tilemap/tile_atlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The file's y points down and a node's points up, so an offset of (0, 8) becomes (0, -8), eight
// pixels lower.
Point upwardOffset(const Tileset& tileset)
{
    return {tileset.tileOffset.x, -tileset.tileOffset.y};
}

} // namespace

TileLayer* TileLayer::create(MapInfo* map, const LayerInfo& layer)
{
    // The constructor reads the grid through the map, so a null one has to stop here.
    return map ? make<TileLayer>(map, layer) : nullptr;
}

TileLayer::TileLayer(MapInfo* map, LayerInfo layer) : map_(map), layer_(std::move(layer))
{
    Node::setContentSize(getGrid().extent());
    Node::setPosition(layer_.offset);
    Node::setOpacity(layer_.opacity);
    setCascadeOpacityEnabled(true);

    const Value& depth = layer_.properties.get("cc_vertexz");
    hasAutomaticDepth_ = depth.asString() == "automatic";
    // Read even for "automatic", but `depthOf` then returns before it gets to this value.
    fixedDepth_ = depth.asFloat();
    collectAtlases();
}

// Defined here because the header only declares `TileAtlas`, and destroying the vector needs the
// whole type.
TileLayer::~TileLayer() = default;

void TileLayer::collectAtlases()
{
    std::vector<const Tileset*> used;
    Gid lastSeen = 0;
    for (const Gid cell : layer_.cells) {
        const Gid gid = cell & ~tileFlip::all;
        // A run of the same tile costs one lookup. The flip bits are already off, so flipped
        // copies belong to the run.
        if (gid == 0 || gid == lastSeen)
            continue;
        lastSeen = gid;
        const Tileset* tileset = map_->tilesetForGid(gid);
        if (std::find(used.begin(), used.end(), tileset) == used.end())
            used.push_back(tileset);
    }

    // `atlasFor` relies on ascending first GIDs. Sorting by address gives them as long as the
    // tilesets stand in one array in that order.
    std::sort(used.begin(), used.end());
    for (const Tileset* tileset : used) {
        atlases_.emplace_back(*tileset);
        // Square, because a diagonal flip swaps a tile's sides.
        const float side = std::max(tileset->tileSize.width, tileset->tileSize.height);
        tileReach_ = tileReach_.united({upwardOffset(*tileset), {side, side}});
    }
    const auto fitsCell = [this](const Tileset* tileset) {
        return tileset->tileSize == getTileSize() && tileset->tileOffset == Point();
    };
    // Cells must be square as well, since a diagonal flip would make a 32 x 16 tile stick out of
    // its cell.
    fitsCells_ = getGrid().orientation == MapOrientation::Orthogonal &&
                 getTileSize().width == getTileSize().height &&
                 std::all_of(used.begin(), used.end(), fitsCell);
}

const Tileset* TileLayer::getTileset() const
{
    return atlases_.empty() ? nullptr : &atlases_.front().getTileset();
}

std::vector<int> TileLayer::getTileKeys() const
{
    std::vector<int> keys;
    for (std::size_t key = 0; key < layer_.cells.size(); ++key) {
        if ((layer_.cells[key] & ~tileFlip::all) != 0)
            keys.push_back(static_cast<int>(key));
    }
    return keys;
}

Point TileLayer::getTilePosition(int column, int row) const
{
    // This is 0 outside the grid too, so `atlasFor` is asked only about a tile that exists.
    const Gid gid = getGid(column, row);
    return getGrid().cellOrigin(column, row) +
           (gid == 0 ? Point() : upwardOffset(atlasFor(gid).getTileset()));
}

Sprite* TileLayer::getTileSprite(int column, int row)
{
    if (getGid(column, row) == 0)
        return nullptr;

    // The first call makes an empty slot for each cell; later calls leave the size as it is.
    sprites_.resize(layer_.cells.size());
    const int key = getGrid().keyOf(column, row);
    Ref<Sprite>& sprite = sprites_[static_cast<std::size_t>(key)];
    if (!sprite) {
        sprite = makeTileSprite(column, row);
        // Keys ascend along each row and then row by row, the same order in which `draw` takes the
        // cells.
        addChild(sprite, key, key);
    }
    return sprite;
}

Sprite* TileLayer::findTileSprite(int column, int row) const
{
    if (sprites_.empty() || !getGrid().contains(column, row))
        return nullptr;
    return sprites_[static_cast<std::size_t>(getGrid().keyOf(column, row))];
}

// True only once each cell that the area touches has proved solid and no deeper than asked. A
// faded layer, or tiles that do not match their cells, end the test at once.
bool TileLayer::hides(const Rect& area, float depth) const
{
    if (!fitsCells_ || !isVisible() || getDisplayedOpacity() != 255)
        return false;
    const Size size = getContentSize();
    // Phrased as a negation so that an edge that is not a number also ends in false.
    if (!(area.minX() >= 0 && area.minY() >= 0 && area.maxX() <= size.width && area.maxY() <= size.height))
        return false;

    const float side = getTileSize().width;
    const auto cellAtOrAfter = [side](float edge) { return static_cast<int>(std::ceil(edge / side)); };
    // Rows count from the top while y runs upward. With 10 rows, side 32 and height 320, an area
    // from y 40 to 100 starts at row 10 - 4 = 6 and stops before row ceil(280 / 32) = 9. Rounding
    // outward takes in cells that are only partly touched.
    for (int row = getRows() - cellAtOrAfter(area.maxY()); row < cellAtOrAfter(size.height - area.minY());
         ++row) {
        for (auto column = static_cast<int>(area.minX() / side); column < cellAtOrAfter(area.maxX());
             ++column) {
            if (!isCellSolid(column, row) || depthOf(column, row) < depth)
                return false;
        }
    }
    return true;
}

void TileLayer::setShaderProgram(ShaderProgram* program)
{
    program_ = program;
}

void TileLayer::visit(Renderer& renderer, const DrawState& parent)
{
    // A null program is handed over too, so one set further out does not reach these tiles. The
    // outer one is put back afterwards, or the nodes visited next would inherit this layer's.
    ShaderProgram* outer = renderer.exchangeInheritedProgram(program_);
    Node::visit(renderer, parent);
    renderer.exchangeInheritedProgram(outer);
}

void TileLayer::draw(Renderer& renderer, const DrawState& own)
{
    const Rect view = renderer.getVisibleRect(own);
    if (atlases_.empty() || view.size == Size())
        return;

    // A tile can show although its cell's origin is out of view, so the view is widened by the
    // tiles' reach. With a view from x 100 to 500 and a reach from 0 to 64, origins from 36 to 500
    // count.
    const Rect origins(view.minX() - tileReach_.maxX(), view.minY() - tileReach_.maxY(),
                       view.size.width + tileReach_.size.width, view.size.height + tileReach_.size.height);
    const CellRange cells = getGrid().cellsWithOriginIn(origins);
    const Rgba tint = premultiply(getDisplayedColor(), getDisplayedOpacity());
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
            // A cell with a sprite is skipped because the sprite is drawn as a child; otherwise
            // the tile would appear twice.
            if (getGid(column, row) != 0 && !findTileSprite(column, row))
                drawTile(renderer, own, column, row, tint);
        }
    }
}

void TileLayer::drawTile(Renderer& renderer, const DrawState& own, int column, int row, Rgba tint) const
{
    const TileAtlas& atlas = atlasFor(getGid(column, row));
    Texture* texture = atlas.getTexture();
    if (!texture)
        return;

    // The atlas is chosen by the bare GID, but the picture needs the raw cell, whose flip bits say
    // how to turn it.
    const TilePicture picture = atlas.pictureOf(cellAt(column, row));
    TexCoords coords = texture->coordsOf(picture.layout.rect, picture.layout.isRotated);
    if (picture.isFlipX)
        coords = coords.flippedX();
    if (picture.isFlipY)
        coords = coords.flippedY();
    const Rect area(getTilePosition(column, row), picture.layout.rect.size);
    renderer.drawQuad({.texture = texture}, own, makeQuad(area, coords, tint, depthOf(column, row)));
}

const TileAtlas& TileLayer::atlasFor(Gid gid) const
{
    // The last tileset that starts at or before the GID is the right one: with first GIDs 1 and
    // 101, GID 50 finds the first and 150 the second. The GID must come from a cell of this layer;
    // 0 would match nothing, and there would be no element to return.
    return *std::find_if(atlases_.rbegin(), atlases_.rend(),
                         [gid](const TileAtlas& atlas) { return gid >= atlas.getTileset().firstGid; });
}

bool TileLayer::isCellSolid(int column, int row) const
{
    const Gid gid = getGid(column, row);
    // A sprite's holder may move, fade or hide it, so its cell cannot be relied on to cover
    // anything.
    return gid != 0 && atlasFor(gid).isOpaque(gid) && !findTileSprite(column, row);
}

float TileLayer::depthOf(int column, int row) const
{
    if (!hasAutomaticDepth_)
        return fixedDepth_;
    // On an isometric map, a step along either axis comes nearer.
    const int columnsInFront = getGrid().orientation == MapOrientation::Isometric ? getColumns() - column : 0;
    // With 10 rows, the top row gets -10 and the bottom one -1. On an isometric map of 10 x 10,
    // cell (0, 0) gets -20 and cell (9, 9) gets -2.
    return -static_cast<float>(getRows() - row + columnsInFront);
}

Sprite* TileLayer::makeTileSprite(int column, int row) const
{
    const TileAtlas& atlas = atlasFor(getGid(column, row));
    const TilePicture picture = atlas.pictureOf(cellAt(column, row));
    Sprite* sprite = Sprite::create();
    sprite->setFrame(SpriteFrame::create(atlas.getTexture(), picture.layout));
    // The game's rules need its size even when its picture is missing.
    sprite->setContentSize(picture.layout.originalSize);
    sprite->setFlipX(picture.isFlipX);
    sprite->setFlipY(picture.isFlipY);
    sprite->setAnchorPoint({0, 0});
    // Position and depth come from the same methods as in `drawTile`, so a tile stays in place
    // when a sprite takes over.
    sprite->setPosition(getTilePosition(column, row));
    sprite->setVertexZ(depthOf(column, row));
    return sprite;
}

} // namespace engine
