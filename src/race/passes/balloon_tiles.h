#pragma once

#include "engine/core/geometry.h"
#include "race/world/tile_coord.h"

namespace kart {

struct CarOnMap;

/// A car that comes down on the balloon of this tile makes a high jump; one that drives into it bounces
/// off. `rect` is the part of the car that touches it, in map space.
void collideWithBalloon(const CarOnMap& visit, const engine::Rect& rect, TileCoord tile);

} // namespace kart
