#pragma once

#include "courses/common/course.h"
#include "courses/common/space_course.h"

namespace kart {

class ElectricLineEffect;

/// The space station: sparks that run along electric lines, fans whose wind lifts a kart, and magnets.
class Course8_1 : public Course<Course8_1, SpaceCourse> {
public:
    std::string_view getStageIDForSave() const override { return "course8_1"; }
    MapNames getMapAry() const override;

    engine::Sprite* createObjectInstanceForObjectGroup(engine::ObjectGroup* group) override;
    void postCreateAnObjectByObjectGroup(const TileObject& object, engine::Sprite* sprite) override;
    void postSetupCars(const Cars& cars) override;

private:
    std::string_view getLiftedLayerName() const override { return "window"; }
    void createElectricLines();
    void addElectricLine(const engine::MapObject& object, CourseMap* map);

    /// Made once: the sparks run on through a retry.
    ElectricLineEffect* electricLineEffect_ = nullptr;
};

} // namespace kart
