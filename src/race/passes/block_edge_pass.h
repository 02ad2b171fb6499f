#pragma once

#include "race/karts/quad.h"
#include "race/world/segment_info.h"
#include "race/world/tile_coord.h"

namespace kart {

class CarNode;
class RaceWorld;
struct CarOnMap;

/// Sweeps a car against the edges of the blocks' tops: it climbs over one that it has jumped higher than,
/// and drops over one that it drives off.
class BlockEdgePass {
public:
    explicit BlockEdgePass(RaceWorld& world);

    /// Goes on from the segment pass, and rewrites the visit's `mapRect` and `worldRect`.
    void collideWithBlockEdges(CarOnMap& visit);

private:
    /// Answers the footprint, stretched up to the height of the car's jump.
    Quad gather(const CarOnMap& visit);
    /// Answers whether the car climbed or dropped. `moveAngle` is its direction in degrees.
    bool judgeEdges(const CarOnMap& visit, const Quad& raised, float moveAngle);

    RaceWorld& world_;
    TileCoords sweepTileCoords_;
    FoundSegments collectedFallSegments_;
    FoundSegments collectedSegments_;
};

} // namespace kart
