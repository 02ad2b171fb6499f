#pragma once

#include "courses/common/course.h"
#include "courses/common/own_segments.h"
#include "engine/render/texture.h"
#include "race/obstacles/rock.h"

#include <map>

namespace kart {

class BackgroundSprite;
class SL;
struct ObstacleBuilder;

/// Runaway train hill: trains in both directions, rails that shake a kart, and standing and falling rocks.
/// From the mine on, the maps fill the screen and the background is hidden.
class Course5_1 : public Course<Course5_1>, public RockCrashDelegate {
public:
    Course5_1();
    void onExit() override;
    void update(float dt) override;
    void retry() override;

    std::string_view getStageIDForSave() const override { return "course5_1"; }
    MapNames getMapAry() const override;

    void preSetupMaps(const MapNames& names) override;
    void postCreateAMap(CourseMap* map, std::size_t count) override;
    SegmentTable* getParentDicForGroupName(std::string_view groupName) override;
    bool onSettingSegmentType(std::string_view groupName, SegmentInfo* segment) override;

    void preSetupCars() override { locomotiveByGroupTable_.clear(); }
    bool isCreateObstacle(const engine::ObjectGroup* group, const engine::MapObject* object) const override;
    bool createAnObstacleByObjectGroup(const TileObject& object, engine::SpriteBatch* batch) override;

    bool isThroughCollisionCars(const CarNode* first, const CarNode* second) const override;
    /// A locomotive smashes a standing rock.
    bool onCollideCarAndCar(CarNode* first, CarNode* second) override;
    void RockCrashDelegate_onCrash(Rock* rock) override;

    void onCollectCollideSegments(const SegmentQuery& query, FoundSegments& found) override;
    bool onCollideWithAnySegment(const CarOnMap& visit, SegmentInfo* segment,
                                 FoundSegments& handled) override;

private:
    void addLocomotive(const ObstacleBuilder& builder);
    /// Couples it to the first locomotive of its group, if that came before it.
    void addTender(const ObstacleBuilder& builder);
    bool isPlayerOn(const CourseMap* map) const;

    BackgroundSprite* backgroundSprite_ = nullptr;
    const CourseMap* bgHideMap_ = nullptr;
    const CourseMap* bgShowMap_ = nullptr;

    OwnSegments railSegmentTable_{"rail", 5100};
    /// By the group's id. Good only while the obstacles are being built.
    std::map<unsigned, SL*> locomotiveByGroupTable_;
    /// Held so that the cache keeps them in 16 bits until the maps ask for them.
    std::vector<engine::Ref<engine::Texture>> trainTextures_;
};

} // namespace kart
