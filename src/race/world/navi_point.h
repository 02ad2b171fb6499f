#pragma once

#include "engine/core/geometry.h"
#include "engine/core/object.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class MapObject;
}

namespace kart {

class CourseMap;

/// One point of the route of a car that drives itself.
class NaviPoint : public engine::Object {
public:
    static constexpr int anyHeight = -1;

    CourseMap* map = nullptr;
    engine::Point position;    ///< in its map's space
    engine::Point positionWrd; ///< in world space when it was made, for putting routes in order
    int height = anyHeight;    ///< the block height at which it applies
    float interVeneDelta = 0;  ///< seconds that a car has been stuck on its way here
};

using Route = std::vector<engine::Ref<NaviPoint>>;

/// A map gives each of the three routes as an object group or a tile layer of that name.
constexpr std::array<std::string_view, 3> routeNames = {"navi0", "navi1", "navi2"};

/// A point in the middle of the tile-sized box whose corner is `position`. The object, if any, may tie
/// it to a block height.
NaviPoint* createNaviPoint(engine::Point position, CourseMap* map, const engine::MapObject* object);

/// Puts a route in driving order, by world x. Points of equal x keep their order.
void sortNaviPoint(Route& route);

} // namespace kart
