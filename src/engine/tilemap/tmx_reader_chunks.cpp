/*
 * Gives an infinite map, whose layers come in chunks at free and possibly negative positions, one
 * finite grid that starts at cell 0, 0. `readChunkBounds` has to succeed first: it boxes the
 * chunks of the layers, sizes the grid and records the box's first column and row. `readChunks`
 * then decodes one layer at a time and places its chunks relative to that corner, so layers that
 * cover different areas still line up.
 */
#include "engine/tilemap/tmx_reader.h"

#include "engine/core/text.h"
#include "engine/tilemap/layer_data.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// The cells that the chunks of an infinite map's layers cover, and whether one of them has none.
struct ChunkBox {
    // The extremes start inverted, so the first chunk replaces all four, and a box without chunks
    // still has its right below its left.
    std::int64_t left = std::numeric_limits<int>::max();
    std::int64_t top = std::numeric_limits<int>::max();
    std::int64_t right = std::numeric_limits<int>::min();
    std::int64_t bottom = std::numeric_limits<int>::min();
    bool hasEmptyChunk = false;

    void add(pugi::xml_node chunk)
    {
        // Held in 64 bits, so that adding the width cannot overflow where an int would, as in
        // 2147483647 + 16.
        const std::int64_t x = leadingInt(chunk.attribute("x").value());
        const std::int64_t y = leadingInt(chunk.attribute("y").value());
        const int width = leadingInt(chunk.attribute("width").value());
        const int height = leadingInt(chunk.attribute("height").value());
        hasEmptyChunk = hasEmptyChunk || width < 1 || height < 1;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + width);
        bottom = std::max(bottom, y + height);
    }
};

// Follows nested groups down to a fixed depth, which bounds the recursion. Layers in groups beyond
// it add nothing to the box.
void addChunksOf(pugi::xml_node parent, int depth, ChunkBox& box)
{
    for (const pugi::xml_node element : parent.children()) {
        if (isNamed(element, "group") && depth < deepestNesting)
            addChunksOf(element, depth + 1, box);
        if (isNamed(element, "layer")) {
            for (const pugi::xml_node chunk : element.child("data").children("chunk"))
                box.add(chunk);
        }
    }
}

ChunkBox chunkBoxOf(pugi::xml_node mapElement)
{
    ChunkBox box;
    addChunksOf(mapElement, 0, box);
    return box;
}

/// Where a cell lies in the coordinates that the file gives its objects in, with y downward. Isometric
/// maps measure both axes of those in tile heights.
Point objectPlaceOf(const MapGrid& grid, int column, int row)
{
    const Size tile = grid.tileSize;
    const auto x = static_cast<float>(column);
    const auto y = static_cast<float>(row);
    if (grid.orientation == MapOrientation::Isometric)
        return {x * tile.height, y * tile.height};
    // Hexagonal columns interlock, so a step is shorter than a tile: with a width of 32 and a side
    // of 16, columns lie (32 + 16) / 2 = 24 apart.
    if (grid.orientation == MapOrientation::Hexagonal && grid.staggersColumns)
        return {x * (tile.width + grid.hexSideLength) / 2, y * tile.height};
    if (grid.orientation == MapOrientation::Hexagonal)
        return {x * tile.width, y * (tile.height + grid.hexSideLength) / 2};
    return {x * tile.width, y * tile.height};
}

} // namespace

Result<void> TmxReader::readChunkBounds(pugi::xml_node mapElement)
{
    const ChunkBox box = chunkBoxOf(mapElement);
    if (box.hasEmptyChunk)
        return Failure{path_, "a chunk has no cells"};

    MapGrid& grid = map_.grid;
    // Chunks without cells have failed above, so this holds only when there are no chunks at all.
    // Such a map is valid and has an empty grid.
    if (box.right <= box.left || box.bottom <= box.top) {
        grid.columns = grid.rows = 0;
        return {};
    }
    if ((box.right - box.left) * (box.bottom - box.top) > mostCells)
        return Failure{path_, "the map has too many cells"};
    grid.columns = static_cast<int>(box.right - box.left);
    grid.rows = static_cast<int>(box.bottom - box.top);
    firstColumn_ = static_cast<int>(box.left);
    firstRow_ = static_cast<int>(box.top);

    // A staggered row or column keeps its shift when its number changes parity.
    if ((grid.staggersColumns ? firstColumn_ : firstRow_) % 2 != 0)
        grid.staggersEven = !grid.staggersEven;
    // With orthogonal tiles 32 wide, a first column of -16 gives a shift of -512 in x.
    objectShift_ = objectPlaceOf(grid, firstColumn_, firstRow_);
    return {};
}

Result<std::vector<Gid>> TmxReader::readChunks(pugi::xml_node data) const
{
    const MapGrid& grid = map_.grid;
    // Starts as zeros, and GID 0 means no tile in TMX, so cells that this layer's chunks leave out
    // stay empty.
    std::vector<Gid> cells(static_cast<std::size_t>(cellCount(grid)));
    for (const pugi::xml_node chunk : data.children("chunk")) {
        const int width = intOf(chunk, "width");
        const int height = intOf(chunk, "height");
        const Result<std::vector<Gid>> chunkCells = decodeLayerData(
            data, chunk, static_cast<std::size_t>(width) * static_cast<std::size_t>(height), path_);
        if (!chunkCells)
            return chunkCells.failure();
        // The bounds were taken from these very chunks, so each lies inside the grid.
        const int left = intOf(chunk, "x") - firstColumn_;
        const int top = intOf(chunk, "y") - firstRow_;
        // With a first column of -16, the chunk at x = -16 starts at grid column 0 and the one at
        // x = 0 at column 16.
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column)
                cells[static_cast<std::size_t>(grid.keyOf(left + column, top + row))] =
                    (*chunkCells)[static_cast<std::size_t>(column) +
                                  static_cast<std::size_t>(row) * static_cast<std::size_t>(width)];
        }
    }
    return cells;
}

} // namespace engine
