/*
 * Makes route points, and orders them by a world position that is worked out once, when each is
 * made.
 */
#include "race/world/navi_point.h"

#include "race/world/course_map.h"

#include <algorithm>

using namespace engine;

namespace kart {

NaviPoint* createNaviPoint(Point position, CourseMap* map, const MapObject* object)
{
    NaviPoint* point = make<NaviPoint>();
    point->map = map;
    point->position = position + map->getTileSize().center();
    point->positionWrd = map->convertToWorldSpace(point->position);
    // Without "h" the height stays at anyHeight, so the point is tied to no block height.
    if (object && object->properties.contains("h"))
        point->height = object->get("h").asInt();
    return point;
}

void sortNaviPoint(Route& route)
{
    std::stable_sort(route.begin(), route.end(), [](const NaviPoint* a, const NaviPoint* b) {
        return a->positionWrd.x < b->positionWrd.x;
    });
}

} // namespace kart
