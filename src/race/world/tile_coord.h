#pragma once

#include <vector>

namespace kart {

/// A cell of a map: its column from the left and its row from the top. It may lie outside the map.
struct TileCoord {
    int x = 0;
    int y = 0;

    constexpr TileCoord operator+(TileCoord other) const { return {x + other.x, y + other.y}; }
    constexpr TileCoord operator-(TileCoord other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const TileCoord&) const = default;
};

using TileCoords = std::vector<TileCoord>;

/// Room for the tiles under any car, so that such a list never grows during a race.
constexpr std::size_t tilesUnderACar = 128;

} // namespace kart
