#pragma once

#include "courses/common/course.h"
#include "courses/common/space_course.h"
#include "race/obstacles/iron_ball.h"

namespace kart {

/// The road of light: a narrow way over the void, on which iron balls hunt the player until a map with
/// the property "stopIron" calls them off.
class Course9_1 : public Course<Course9_1, SpaceCourse>, public IronBallCrashDelegate {
public:
    void update(float dt) override;
    /// While the followed car is on a map with "stopIron", ends the hunt of every ball seen so far.
    void applyStopRule();

    std::string_view getStageIDForSave() const override { return "course9_1"; }
    MapNames getMapAry() const override;

    void postCreateAMap(CourseMap* map, std::size_t count) override;

    bool isCreateObstacle(const engine::ObjectGroup* group, const engine::MapObject* object) const override;
    bool createAnObstacleByObjectGroup(const TileObject& object, engine::SpriteBatch* batch) override;

    bool isThroughCollisionCars(const CarNode* first, const CarNode* second) const override;
    /// Shakes the screen.
    void IronBallCrashDelegate_onCrash(IronBall* ball) override;

private:
    std::string_view getLiftedLayerName() const override { return "partition_near"; }
    bool isCameraTargetOnStopMap() const;

    /// By the index of the map.
    std::vector<bool> isStopMap_;
};

} // namespace kart
