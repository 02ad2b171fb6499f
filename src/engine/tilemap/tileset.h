#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Names a tile among all the tilesets of one map. 0 is no tile.
using Gid = std::uint32_t;

/// The bits above the GID in a layer's cell. The diagonal flip swaps x and y, and comes first.
namespace tileFlip {
constexpr Gid horizontal = 1U << 31;
constexpr Gid vertical = 1U << 30;
constexpr Gid diagonal = 1U << 29;
/// With the bit below those, which hexagonal maps use to turn a tile.
constexpr Gid all = 0xFU << 28;
} // namespace tileFlip

/// The picture of one tile of a collection.
struct TileImage {
    /// As the texture cache takes it. Empty for an id that the collection leaves out.
    std::string path;
    Size size;
};

/// One picture cut into a grid of tiles, or a collection of pictures, one a tile. Lengths are whole pixels.
struct Tileset {
    std::string name;
    Gid firstGid = 1;
    Gid tileCount = 0;
    Size tileSize;
    float margin = 0;
    float spacing = 0;
    /// Where its tiles are drawn from their cells, with y downward as in the file.
    Point tileOffset;
    /// The picture's path, as the texture cache takes it. For a collection, the file that describes it.
    std::string image;
    /// For a collection, that of a grid of its tiles, each at the bottom left of its cell.
    Size imageSize;
    /// A collection's pictures, by tile id. Each is at most as large as the tiles.
    std::vector<TileImage> images;
    /// The colour of the picture that a tile layer shows as transparent.
    std::optional<Color> transparentColor;

    bool holds(Gid gid) const { return gid >= firstGid && gid - firstGid < tileCount; }
    int columns() const;
    int rows() const;
    /// Where a tile that it holds lies in the picture, from the top left.
    Rect rectForGid(Gid gid) const;
};

} // namespace engine
