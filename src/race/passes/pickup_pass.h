#pragma once

#include "engine/core/geometry.h"
#include "race/world/tile_coord.h"

namespace kart {

class RaceWorld;
struct CarOnMap;

/// Sweeps the middle of a car over the coins, balloons and barrels of one map, and over the course's own
/// tiles.
class PickupPass {
public:
    explicit PickupPass(RaceWorld& world);

    void collideWithItemAndOthers(const CarOnMap& visit);

private:
    /// Answers whether the car met something that ends its walk. `rect` is in map space.
    bool collideWithTilesUnder(const CarOnMap& visit, const engine::Rect& rect);
    bool takeCoin(const CarOnMap& visit, TileCoord tile);
    void collideWithBarrela(const CarOnMap& visit, TileCoord tile);

    RaceWorld& world_;
    TileCoords tiles_;
};

} // namespace kart
