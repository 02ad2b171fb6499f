#pragma once

#include "engine/core/geometry.h"
#include "race/world/tile_coord.h"
#include "race/world/tmx_layer_id.h"

namespace engine {
class SpriteBatch;
}

// What the tiles of the beach do to a car. Each does nothing on a map without its layer.

namespace kart {

class SegmentInfo;
struct CarOnMap;

constexpr TmxLayerId palmLayerId{2100};
constexpr TmxLayerId surfboardLayerId{2101};

/// Throws the car back and pushes it out of the trunk. `carRect` is in map space.
bool collideWithPalm(const CarOnMap& visit, const engine::Rect& carRect, TileCoord tile);

/// Knocks over the surfboard whose cell holds the middle of the line, if it is still standing.
void collideWithSurfboardLine(const CarOnMap& visit, const SegmentInfo* line, engine::SpriteBatch* batch);

} // namespace kart
