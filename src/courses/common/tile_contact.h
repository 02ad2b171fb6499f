#pragma once

#include "engine/core/geometry.h"
#include "race/world/tile_coord.h"

#include <optional>

namespace engine {
class Sprite;
class TileLayer;
} // namespace engine

namespace kart {

class CourseMap;
enum class TmxLayerId : unsigned;
struct CarOnMap;

/// A car touching a tile that stands upright on the road: a palm, a tree, a cone.
struct TileContact {
    engine::TileLayer* layer = nullptr;
    TileCoord tile;
    engine::Sprite* sprite = nullptr;
    engine::Rect tileRect; ///< in map space
    float angle = 0;       ///< degrees, from the middle of the tile to the middle of the car
};

/// Nothing unless the layer has a tile there which `carRect`, in map space, touches.
std::optional<TileContact> findTileContact(const CourseMap* map, TmxLayerId layerId,
                                           const engine::Rect& carRect, TileCoord tile);

/// Anchors the tile's sprite at its foot, about which it then grows and turns. `offset` is from the
/// cell's corner.
void standOnFoot(const TileContact& contact, engine::Point offset);

/// Makes a plant swell and spring back.
void shakePlant(engine::Sprite* plant);

/// Throws the car off a plant: across the road at `speedAcross`, and along it the harder the faster the car
/// went. `strength` scales both.
void bounceOffPlant(const CarOnMap& visit, const TileContact& plant, float speedAcross, float strength = 1);

} // namespace kart
