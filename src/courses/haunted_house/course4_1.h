/*
 * Declares the haunted house as overrides that the base course calls while it loads maps, sets up
 * cars and runs the race. The map hooks fill the sprites, stepTable_ and stairs_, and the later
 * car and collision hooks rely on them being filled. Course takes the class itself as its first
 * template argument and puts RidingBlockCourse beneath it.
 */
#pragma once

#include "courses/common/background_sprite.h"
#include "courses/common/course.h"
#include "courses/common/own_segments.h"
#include "courses/common/riding_block_course.h"
#include "courses/haunted_house/stairs.h"

namespace kart {

/// The haunted house: blocks that fade away, stairs, ghosts that cling to karts, and fog over it all.
class Course4_1 : public Course<Course4_1, RidingBlockCourse> {
public:
    void onExit() override;
    void update(float dt) override;

    std::string_view getStageIDForSave() const override { return "course4_1"; }
    MapNames getMapAry() const override;
    bool isInterVeneEnable() const override { return true; }

    // The backdrop and the fog
    void preSetupMaps(const MapNames& names) override;
    void postCreateAMap(CourseMap* map, std::size_t count) override;
    void postSetupMaps(const MapNames& names) override;
    void postSetupCars(const Cars& cars) override;

    // Fading blocks
    engine::Sprite* createObjectInstanceForObjectGroup(engine::ObjectGroup* group) override;
    void postCreateAnObjectByObjectGroup(const TileObject& object, engine::Sprite* sprite) override;

    // Ghosts
    bool isCreateObstacle(const engine::ObjectGroup* group, const engine::MapObject* object) const override;
    bool createAnObstacleByObjectGroup(const TileObject& object, engine::SpriteBatch* batch) override;

    // Stairs
    SegmentTable* getParentDicForGroupName(std::string_view groupName) override;
    bool onSettingSegmentType(std::string_view groupName, SegmentInfo* segment) override;
    void preSetupCars() override;
    void onCollectCollideSegments(const SegmentQuery& query, FoundSegments& found) override;
    bool onCollideWithAnySegment(const CarOnMap& visit, SegmentInfo* segment,
                                 FoundSegments& handled) override;

private:
    bool carriesAnyRaisedCar() const override { return true; }

    // Set in preSetupMaps and used unchecked in postCreateAMap, so that order must hold.
    BackgroundSprite* backgroundSprite_ = nullptr;
    // An owning reference, because postSetupCars takes the fog out of its parent before adding it
    // elsewhere.
    engine::Ref<BackgroundSprite> fogSprite_;
    // Decides which segments are step lines; stairs_ decides what touching one does.
    OwnSegments stepTable_{"step", 4100};
    // Its steps last until onExit, its lists of cars until the next preSetupCars.
    Stairs stairs_;
};

} // namespace kart
