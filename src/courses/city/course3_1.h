#pragma once

#include "courses/city/traffic.h"
#include "courses/common/course.h"
#include "courses/common/own_segments.h"

namespace kart {

/// The city area: buses and trucks that drive as far as a stop line, cones that fly, and trees that throw
/// a kart back.
class Course3_1 : public Course<Course3_1> {
public:
    void onExit() override;

    std::string_view getStageIDForSave() const override { return "course3_1"; }
    MapNames getMapAry() const override;

    void preSetupMaps(const MapNames& names) override;
    TmxLayerId getTmxLayerIdForName(std::string_view layerName) const override;
    SegmentTable* getParentDicForGroupName(std::string_view groupName) override;
    bool onSettingSegmentType(std::string_view groupName, SegmentInfo* segment) override;

    void preSetupCars() override { traffic_.clear(); }
    bool isCreateObstacle(const engine::ObjectGroup* group, const engine::MapObject* object) const override;
    bool createAnObstacleByObjectGroup(const TileObject& object, engine::SpriteBatch* batch) override;
    void postSetupCars(const Cars& cars) override;

    void onCollectCollideSegments(const SegmentQuery& query, FoundSegments& found) override;
    bool onCollideWithAnySegment(const CarOnMap& visit, SegmentInfo* segment,
                                 FoundSegments& handled) override;
    bool collideWithOtherAnyObjects(const CarOnMap& visit, const engine::Rect& rect, TileCoord tile) override;

private:
    Traffic traffic_;
    /// The stop lines, which only the traffic heeds.
    OwnSegments breakTable_{"break", 3100};
};

} // namespace kart
