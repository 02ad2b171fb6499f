/*
 * Runs the city course: vehicles come from the object groups of the maps, stop lines from the
 * "break" groups, and trees and cones from tile layers. Vehicles are built one by one through the
 * obstacle hooks and get their routes in postSetupCars, once they can be looked up by name. Stop
 * lines are gathered and acted on for obstacle cars alone.
 */
#include "courses/city/course3_1.h"

#include "courses/city/city_tiles.h"
#include "courses/common/background_sprite.h"
#include "courses/common/obstacle_builder.h"
#include "race/passes/car_on_map.h"
#include "race/passes/segment_gathering.h"
#include "toolkit/p_scale_util.h"

using namespace engine;

namespace kart {

void Course3_1::onExit()
{
    GameScene::onExit();
    breakTable_.clear();
    traffic_.clear();
}

MapNames Course3_1::getMapAry() const
{
    return {"3_1_start.tmx", "3_1_1.tmx",  "3_1_2.tmx",  "3_1_2.tmx",  "3_1_2_1.tmx", "3_1_3.tmx",
            "3_1_4.tmx",     "3_1_5.tmx",  "3_1_6.tmx",  "3_1_6.tmx",  "3_1_7.tmx",   "3_1_8.tmx",
            "3_1_9.tmx",     "3_1_10.tmx", "3_1_11.tmx", "3_1_12.tmx", "3_1_13.tmx",  "3_1_14.tmx",
            "3_1_15.tmx",    "3_1_16.tmx", "3_1_17.tmx", "3_1_18.tmx", "3_1_19.tmx",  "3_1_19.tmx",
            "3_1_20.tmx",    "3_1_21.tmx", "3_1_22.tmx", "3_1_23.tmx", "3_1_24.tmx",  "3_1_25.tmx",
            "3_1_goal.tmx"};
}

void Course3_1::preSetupMaps(const MapNames& /*names*/)
{
    // Deeper than the default of -1001. The lawn is also lowered by ys(1000), so that part of it
    // lies below the origin.
    constexpr float depth = -1020;
    auto* lawn = BackgroundSprite::addTo(*getScalableNode(), "green.png", TextureWrap::Repeat, depth);
    lawn->tile(2000, 100);
    lawn->setPositionY(-ys(1000));
}

TmxLayerId Course3_1::getTmxLayerIdForName(std::string_view layerName) const
{
    if (layerName == "cone")
        return coneLayerId;
    return layerName == "tree" ? treeLayerId : TmxLayerId::None;
}

SegmentTable* Course3_1::getParentDicForGroupName(std::string_view groupName)
{
    return breakTable_.tableFor(groupName);
}

bool Course3_1::onSettingSegmentType(std::string_view groupName, SegmentInfo* segment)
{
    return breakTable_.claim(groupName, segment);
}

bool Course3_1::isCreateObstacle(const ObjectGroup* group, const MapObject* object) const
{
    // Lets through only the body of a vehicle. The other objects of its group are read later as
    // route points.
    return Traffic::isVehicle(group, object);
}

bool Course3_1::createAnObstacleByObjectGroup(const TileObject& object, SpriteBatch* batch)
{
    return traffic_.addVehicle({*this, object, batch});
}

void Course3_1::postSetupCars(const Cars& /*cars*/)
{
    // Routes are matched to vehicles by group name, so a vehicle added after this call would get
    // none.
    traffic_.handOutRoutes(getMapChain());
}

void Course3_1::onCollectCollideSegments(const SegmentQuery& query, FoundSegments& found)
{
    if (isObstacleCar(query.car))
        breakTable_.collect(query, found);
}

bool Course3_1::onCollideWithAnySegment(const CarOnMap& visit, SegmentInfo* segment, FoundSegments& handled)
{
    // The car is checked before the segment is taken, since take() adds to `handled`. For other
    // cars the list stays untouched.
    if (!isObstacleCar(visit.car) || !breakTable_.take(segment, handled))
        return false;
    visit.car->isStop = true;
    return true;
}

bool Course3_1::collideWithOtherAnyObjects(const CarOnMap& visit, const Rect& rect, TileCoord tile)
{
    // The cone is tried only when no tree was hit, so one call never slows a car for both.
    return collideWithTree(visit, rect, tile) || collideWithCone(visit, rect, tile);
}

} // namespace kart
