#pragma once

#include "race/karts/quad.h"
#include "race/passes/block_edge_pass.h"

namespace kart {

/// Sweeps a car against the segments of one map: walls push it back, and surfaces and marks act on it.
class SegmentPass {
public:
    explicit SegmentPass(RaceWorld& world);

    /// Fills in the visit's rectangles and `needsMapChecks`, unless the car takes no part in this pass.
    void collideWithMap(CarOnMap& visit);

private:
    bool isParkedObstacle(const CarOnMap& visit) const;
    /// Answers whether a wall stood in the car's way, which ends the sweep, even when it pushed the car by
    /// nothing.
    bool collideAtStep(CarOnMap& visit, engine::Point cameFrom);
    void gather(const CarOnMap& visit);
    Quad quadForSlopes(const CarOnMap& visit, const Quad& footprint) const;
    void react(const CarOnMap& visit, SegmentInfo* segment);
    void reactToSurface(const CarOnMap& visit, SegmentInfo* segment);
    void reactOnGround(CarNode* car, SegmentInfo* segment);
    void reachGoal(CarNode* car);
    void touchNeedle(const CarOnMap& visit, const SegmentInfo* needle);
    void touchSlope(CarNode* car, SegmentInfo* slope);
    void clampToMapEdges(const CarOnMap& visit) const;

    RaceWorld& world_;
    BlockEdgePass blockEdges_;
    TileCoords sweepTileCoords_;
    FoundSegments collectedSegments_;
    /// Dealt with in this step; they do not push.
    FoundSegments excludedSegments_;
    bool slopeSeen_ = false;
};

} // namespace kart
