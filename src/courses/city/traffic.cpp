/*
 * Builds buses and trucks from the object groups of the maps and gives them their routes.
 * addVehicle records each under its group's name; handOutRoutes later reads the points of all maps
 * and joins the two by that name.
 */
#include "courses/city/traffic.h"

#include "courses/common/obstacle_builder.h"
#include "race/obstacles/road_vehicles.h"
#include "race/race_world.h"
#include "race/world/map_chain.h"
#include "race/world/map_objects.h"

using namespace engine;

namespace kart {
namespace {

constexpr std::string_view groupTag = "obstacle";
constexpr std::string_view bodyName = "body";

/// By group name.
std::map<std::string, Route> readRoutes(const MapChain& chain)
{
    std::map<std::string, Route> obstacleRouteTable;
    // Groups of one name in several maps add to one route, in the order of the chain until it is
    // sorted.
    for (CourseMap* map : chain.getTiledMapAry()) {
        for (const ObjectGroup* group : map->getObjectGroups()) {
            if (!nameContains(group->name, groupTag))
                continue;
            for (const MapObject* object : group->objects) {
                if (object->get("name").asString() != bodyName)
                    obstacleRouteTable[group->name].push_back(
                        createNaviPoint(objectPosition(object), map, object));
            }
        }
    }
    return obstacleRouteTable;
}

/// A map marks where the corner of the vehicle's picture passes, but a car steers by its middle.
void centerOn(const CarNode* vehicle, const Route& route)
{
    // A picture 40 by 60 moves each point by (20, 30). Both positions shift alike to stay in step,
    // and in place, so a second call on a route would shift it twice.
    const Point toMiddle = vehicle->carShadow->getTextureRect().size.center();
    for (NaviPoint* point : route) {
        point->position += toMiddle;
        point->positionWrd += toMiddle;
    }
}

} // namespace

bool Traffic::isVehicle(const ObjectGroup* group, const MapObject* object)
{
    return nameContains(group->name, groupTag) && nameContains(object->get("name").asString(), bodyName);
}

bool Traffic::addVehicle(const ObstacleBuilder& builder)
{
    const std::string& name = builder.object.group->name;
    RoadVehicle* vehicle = nullptr;
    // A name that holds both words makes a bus.
    if (nameContains(name, "bus"))
        vehicle = builder.build<Bus>(name);
    else if (nameContains(name, "truck"))
        vehicle = builder.build<Truck>(name);
    else
        return false;

    vehicle->isAutoDrive = true;
    builder.world.addObstacle(vehicle);
    obstacleCarTable_[name] = vehicle;
    return true;
}

void Traffic::handOutRoutes(const MapChain& chain)
{
    for (auto& [name, route] : readRoutes(chain)) {
        // A group with points but no recorded vehicle is passed over.
        const auto vehicle = obstacleCarTable_.find(name);
        if (vehicle == obstacleCarTable_.end())
            continue;
        // Sorting and centring come before the move, which gives the route away.
        sortNaviPoint(route);
        centerOn(vehicle->second, route);
        vehicle->second->setNaviPoints(std::move(route));
    }
}

} // namespace kart
