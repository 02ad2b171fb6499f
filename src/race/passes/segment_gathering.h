#pragma once

#include "race/karts/quad.h"
#include "race/world/segment_info.h"
#include "race/world/tile_coord.h"

#include <optional>

namespace kart {

class CarNode;
class SegmentTable;

/// The share of a ground body's height that its footprint has in every collision test.
constexpr float footprintHeightScale = 0.8F;

/// Where to look for segments: under a car's footprint, in a map's space.
struct SegmentQuery {
    CourseMap* map;
    CarNode* car;
    const TileCoords& tiles;
    Quad quad;
};

/// Appends the table's segments that cross the quad or lie inside it to `found` and to the car's own list,
/// each once. Disabled segments and those meant for another car are left out. With `storeCrossing`, each
/// remembers where it was touched. Answers whether any was appended.
bool collectCollideSegments(const SegmentQuery& query, SegmentTable& table, FoundSegments& found,
                            bool storeCrossing = true);

/// The move that takes a car out of a wall, given its ground body's box. Nothing when they do not overlap,
/// or when the wall is neither level nor slanted by 45 degrees.
std::optional<engine::Point> getSegmentIntersect(const CarNode* car, const engine::Rect& shadowBox,
                                                 const SegmentInfo* wall);

/// Where the line from `a` to `b` crosses the segment, as a share of the way. Ends that only touch do
/// not cross.
std::optional<float> strictCrossing(engine::Point a, engine::Point b, const SegmentInfo* segment);

/// Where the segment crosses an edge of the quad: the last such in the order bottom, top, left, right.
std::optional<engine::Point> edgeCrossing(const Quad& quad, const SegmentInfo* segment);

/// Where the quad's diagonals cross.
engine::Point quadCenter(const Quad& quad);
Quad quadOfRect(const engine::Rect& rect);

} // namespace kart
