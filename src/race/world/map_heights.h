#pragma once

#include "engine/core/geometry.h"
#include "engine/tilemap/tileset.h"

#include <optional>

namespace engine {
class Node;
}

// How high the ground is, and how far back it is drawn. Rectangles are in map space.

namespace kart {

class CourseMap;

/// How much nearer a thing is drawn for each step of block height that it stands on.
constexpr unsigned depthPerHeightStep = 10;

/// The depth of something whose bottom edge passes through the point, where no block is marked.
float standingDepth(const CourseMap* map, engine::Point point);
/// The depth of the rectangle's bottom edge, or of a marked block under it if that is further back.
/// 0 without a map.
float _getVertexZForPos(const CourseMap* map, const engine::Rect& rect);

/// The GID of the height tile that means the ground. Each GID after it is one step higher.
engine::Gid firstHeightGid(const CourseMap* map);

/// What the height tiles under a rectangle say.
struct HeightReading {
    /// That of the first tile, or of the first that differs from it. Nothing without any tile.
    std::optional<unsigned> height;
    bool tilesAgree = false;
};

/// `countsOptional` lets the "height_optional" layer fill the gaps of the "height" layer.
HeightReading readHeightTiles(const CourseMap* map, const engine::Rect& rect, bool countsOptional);
/// The block height in steps; 0 where there is none or the tiles disagree. When the node is a car in the
/// air or on a slope, optional heights count. The map and the node may be null.
float _getHeightForPos(const CourseMap* map, const engine::Rect& rect, const engine::Node* node);

} // namespace kart
