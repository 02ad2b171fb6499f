#pragma once

#include "engine/core/geometry.h"
#include "race/world/segment_info.h"
#include "race/world/tile_coord.h"
#include "race/world/tmx_layer_id.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
class SpriteBatch;
} // namespace engine

namespace kart {

class CarNode;
class SegmentTable;
struct CarOnMap;
struct SegmentQuery;
struct TileObject;

/// The file names of a course's maps, in driving order. A name may repeat.
using MapNames = std::vector<std::string>;

/// Everything that the race asks of a course, in the order in which it comes up. A course names its
/// maps; with no other answer it is a race on plain tile maps.
class CourseHooks {
public:
    // Building the chain of maps, once

    virtual MapNames getMapAry() const = 0;
    virtual void preSetupMaps(const MapNames& /*names*/) {}
    /// `position` is where the map will stand, before its own vertical offset.
    virtual void preCreateAMap(const std::string& /*name*/, std::size_t /*index*/, std::size_t /*count*/,
                               engine::Point /*position*/)
    {
    }
    /// Any answer but `None` wins over the standard names.
    virtual TmxLayerId getTmxLayerIdForName(std::string_view /*layerName*/) const { return TmxLayerId::None; }
    /// The map knows its file name and its index.
    virtual void postCreateAMap(CourseMap* /*map*/, std::size_t /*count*/) {}
    virtual void postSetupMaps(const MapNames& /*names*/) {}

    // Turning object groups into segments, once

    /// True when the course has dealt with the group itself.
    virtual bool setupAnObjectGroup(CourseMap* /*map*/, engine::ObjectGroup* /*group*/) { return false; }
    /// A table of the course's own for the group's segments.
    virtual SegmentTable* getParentDicForGroupName(std::string_view /*groupName*/) { return nullptr; }
    virtual void preSetupOneObjectInObjectGroup(CourseMap*, engine::ObjectGroup*, engine::MapObject*) {}
    /// True when the course has set the new segment's kind itself.
    virtual bool onSettingSegmentType(std::string_view /*groupName*/, SegmentInfo*) { return false; }
    virtual void postSetupOneObjectInObjectGroup(CourseMap*, engine::ObjectGroup*, engine::MapObject*) {}

    // Placing objects and cars, at every race reset

    virtual void preCreateAnObjectByObjectGroup(const TileObject&) {}
    /// True when the course has made the object itself.
    virtual bool createAnObjectByObjectGroup(const TileObject&) { return false; }
    /// A new, empty sprite of the course's own class; null for a plain one.
    virtual engine::Sprite* createObjectInstanceForObjectGroup(engine::ObjectGroup*) { return nullptr; }
    /// The sprite is the same one at every reset, or null when the course made the object.
    virtual void postCreateAnObjectByObjectGroup(const TileObject&, engine::Sprite*) {}

    virtual void preSetupCars() {}
    /// `count` is the number of objects on the starting grid, and `position` is in world space.
    virtual void preCreateACar(std::string_view /*name*/, std::size_t /*count*/, engine::Point /*position*/)
    {
    }
    /// Whether a racer that is stuck may turn back along its route.
    virtual bool isInterVeneEnable() const { return false; }
    virtual void postCreateACar(CarNode*, std::size_t /*count*/) {}

    virtual bool isCreateObstacle(const engine::ObjectGroup*, const engine::MapObject*) const
    {
        return false;
    }
    /// Builds the obstacle in the batch and hands it to `RaceWorld::addObstacle`. False when it made none.
    virtual bool createAnObstacleByObjectGroup(const TileObject&, engine::SpriteBatch*) { return false; }
    virtual void postSetupCars(const std::vector<engine::Ref<CarNode>>& /*cars*/) {}

    // Car against car, every frame

    /// True lets two cars on the same map pass through each other.
    virtual bool isThroughCollisionCars(const CarNode*, const CarNode*) const { return false; }
    /// True when the course has dealt with the contact itself.
    virtual bool onCollideCarAndCar(CarNode*, CarNode*) { return false; }

    // Car against course, every frame

    /// Whether the edges of the maps keep the cars in.
    virtual bool isCreateMapWall() const { return true; }
    /// May add walls and surfaces of the course's own tables, with `collectCollideSegments`.
    virtual void onCollectCollideSegments(const SegmentQuery&, FoundSegments&) {}
    /// The same for the edges of blocks.
    virtual void onCollectCollideSegmentsForFall(const SegmentQuery&, FoundSegments&) {}
    /// True skips the standard reaction. The segment then acts as a wall, unless it is added to `handled`.
    virtual bool onCollideWithAnySegment(const CarOnMap&, SegmentInfo*, FoundSegments& /*handled*/)
    {
        return false;
    }
    /// The car has climbed onto a block over this edge.
    virtual void onTheBlock(SegmentInfo*, CarNode*) {}
    /// Asked for each tile under the middle of the car, which is `rect` in map space. True ends the walk
    /// along the car's path for this frame.
    virtual bool collideWithOtherAnyObjects(const CarOnMap&, const engine::Rect& /*rect*/, TileCoord)
    {
        return false;
    }
    /// Whether the car may drop to the lower height of the tiles under its `mapRect`.
    virtual bool isFallFromBlockByUpdateHeight(const CarOnMap&, int /*height*/) { return true; }
    /// False holds the car up whatever the tiles say. The height is -1 over no tile.
    virtual bool isFallFromMapByUpdateHeight(const CarOnMap&, int /*height*/) { return true; }

    /// The map has come onto the screen or left it.
    virtual void onMapVisiblityChanged(CourseMap*) {}

protected:
    ~CourseHooks() = default;
};

} // namespace kart
