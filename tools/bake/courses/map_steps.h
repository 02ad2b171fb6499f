#pragma once

#include "bake/courses/terrain.h"
#include "bake/courses/tile_store.h"

namespace bake {

/// There is ground for this many lanes behind a rail, to hold a kart that gets through it.
constexpr double railMargin = 3;

// The steps that turn one map's terrain into a map for the game. Each throws Error at a statement
// that it cannot carry out.

/// Paints `rows` of the map: the land, the road, its blocks and all that lies flat on them.
void paintLayers(const Terrain& terrain, Span rows, TileStore& store, TiledMap& map);

/// The hidden layers that say where a kart can stand, how high, and what it is behind.
void addHeightLayers(const Terrain& terrain, Span rows, TileStore& store, TiledMap& map);

void addRails(const Terrain& terrain, TiledMap& map);

/// Unseen walls along the bottom and the top of `allowed`, for a kart that drives on over nothing after a
/// fall. One that enters the map outside them, but within `rows`, is brought in.
void addFences(Span allowed, Span rows, TiledMap& map);

/// The other lines that a kart can meet: the edges of blocks and ledges, ramps, surfaces, the goal.
void addSegments(const Terrain& terrain, TiledMap& map);

/// Pickups, scenery, the starting grid and the plan's own objects. Needs the height layers.
void addPlacements(const Terrain& terrain, TileStore& store, TiledMap& map);

/// The rivals' routes and action marks. Refuses a route that cannot be driven.
void addRoutes(const Terrain& terrain, TiledMap& map);

/// The line across some lanes at x, from left to right, and no longer than the map has room for.
Polyline lineAcross(const Terrain& terrain, double x, Span lanes, double level);

} // namespace bake
