#pragma once

#include "courses/common/course.h"
#include "race/obstacles/rock.h"

namespace kart {

class BackgroundSprite;

/// The mountain range: a climb past standing and falling rocks. A rival that gets stuck takes a new run-up.
class Course7_1 : public Course<Course7_1>, public RockCrashDelegate {
public:
    std::string_view getStageIDForSave() const override { return "course7_1"; }
    MapNames getMapAry() const override;

    void preSetupMaps(const MapNames& names) override;
    void postCreateAMap(CourseMap* map, std::size_t count) override;

    bool isInterVeneEnable() const override { return true; }
    bool isCreateObstacle(const engine::ObjectGroup* group, const engine::MapObject* object) const override;
    bool createAnObstacleByObjectGroup(const TileObject& object, engine::SpriteBatch* batch) override;

    bool isThroughCollisionCars(const CarNode* first, const CarNode* second) const override;
    void RockCrashDelegate_onCrash(Rock* rock) override;

private:
    BackgroundSprite* backgroundSprite_ = nullptr;
};

} // namespace kart
