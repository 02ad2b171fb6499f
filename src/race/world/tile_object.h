#pragma once

#include "engine/core/geometry.h"
#include "engine/tilemap/tileset.h"

namespace engine {
class MapObject;
class ObjectGroup;
class Texture;
} // namespace engine

namespace kart {

class CourseMap;

/// A map object that shows a tile, with everything needed to make a sprite or an obstacle of it.
struct TileObject {
    CourseMap* map = nullptr;
    engine::ObjectGroup* group = nullptr;
    engine::MapObject* object = nullptr;
    engine::Point position; ///< its bottom-left corner, in map space
    engine::Gid gid = 0;
    const engine::Tileset* tileset = nullptr;
    engine::Texture* texture = nullptr;
    engine::Rect tileRect; ///< in the texture

    /// In map space.
    engine::Point center() const { return position + tileRect.size.center(); }
};

} // namespace kart
