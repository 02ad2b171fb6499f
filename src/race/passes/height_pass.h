#pragma once

#include "race/world/segment_info.h"

namespace kart {

class RaceWorld;
struct CarOnMap;

/// Keeps a car's block height in step with the height tiles under it, and finds out whether there is
/// any ground at all.
class HeightPass {
public:
    explicit HeightPass(RaceWorld& world);

    /// Clears `fallsOffMap` when this map holds the car up.
    void updateHeight(const CarOnMap& visit, bool& fallsOffMap);

private:
    engine::Rect cutBelowNearWall(const CarOnMap& visit);
    void updateBlockHeight(const CarOnMap& visit, unsigned height);

    RaceWorld& world_;
    FoundSegments walls_;
};

/// Gives the car's ground body the drawing depth of its place and its block height.
void updateVertexZ(const RaceWorld& world, const CarOnMap& visit);

/// Drops a car whose centre is inside one of the map's wall rectangles of the height under it.
void collideWithWall(const CarOnMap& visit);

} // namespace kart
