#pragma once

#include "engine/core/geometry.h"
#include "race/world/tile_coord.h"
#include "race/world/tmx_layer_id.h"

// What the tiles of the city do to a car, whose `carRect` is in map space. Each answers whether it was hit.

namespace kart {

struct CarOnMap;

constexpr TmxLayerId coneLayerId{3100};
constexpr TmxLayerId treeLayerId{3101};

/// Slows the car and throws it back.
bool collideWithTree(const CarOnMap& visit, const engine::Rect& carRect, TileCoord tile);

/// Slows the car and sends the cone flying, unless the car jumps over it.
bool collideWithCone(const CarOnMap& visit, const engine::Rect& carRect, TileCoord tile);

} // namespace kart
