#pragma once

#include "bake/courses/terrain.h"
#include "bake/courses/tile_store.h"

namespace bake {

struct ScatteredProp {
    std::string picture;
    Point spot;
};

/// Where a "scatter" statement stands its props. The same plan always gives the same scenery, and no two
/// maps or lines give the same.
std::vector<ScatteredProp> scatter(const Terrain& terrain, TileStore& store, const Statement& statement);

} // namespace bake
