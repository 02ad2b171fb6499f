#pragma once

#include "race/world/navi_point.h"

#include <map>
#include <string>

namespace engine {
class ObjectGroup;
}

namespace kart {

class CarNode;
class MapChain;
struct ObstacleBuilder;

/// The buses and trucks of one race. Each is described by the object groups of one name, which holds
/// "obstacle" and either "bus" or "truck": the object "body" is the vehicle, and the others are its route.
class Traffic {
public:
    static bool isVehicle(const engine::ObjectGroup* group, const engine::MapObject* object);

    /// False, with nothing built, for a group that is neither a bus nor a truck.
    bool addVehicle(const ObstacleBuilder& builder);
    /// Gives every vehicle the points of its group, from all maps. Of vehicles that share a name, only the
    /// last one gets them.
    void handOutRoutes(const MapChain& chain);
    void clear() { obstacleCarTable_.clear(); }

private:
    /// By group name. The race may remove a vehicle at any time after `handOutRoutes`.
    std::map<std::string, CarNode*> obstacleCarTable_;
};

} // namespace kart
