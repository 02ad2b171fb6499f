#pragma once

#include "courses/common/course.h"
#include "courses/common/riding_block_course.h"

namespace kart {

/// The underground dungeon: walls that grow and shrink, coffins to push aside, and flickering torches.
/// It has no backdrop, so its maps fill the view.
class Course6_1 : public Course<Course6_1, RidingBlockCourse> {
public:
    std::string_view getStageIDForSave() const override { return "course6_1"; }
    MapNames getMapAry() const override;

    engine::Sprite* createObjectInstanceForObjectGroup(engine::ObjectGroup* group) override;
    void postCreateAnObjectByObjectGroup(const TileObject& object, engine::Sprite* sprite) override;
    bool isCreateObstacle(const engine::ObjectGroup* group, const engine::MapObject* object) const override;
    bool createAnObstacleByObjectGroup(const TileObject& object, engine::SpriteBatch* batch) override;

private:
    bool carriesAnyRaisedCar() const override { return false; }
};

} // namespace kart
