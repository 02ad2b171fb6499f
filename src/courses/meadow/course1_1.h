#pragma once

#include "courses/common/course.h"

namespace kart {

class BackgroundSprite;

/// The open field: plain tile maps in front of a landscape.
class Course1_1 : public Course<Course1_1> {
public:
    std::string_view getStageIDForSave() const override { return "course1_1"; }
    MapNames getMapAry() const override;

    void preSetupMaps(const MapNames& names) override;
    void postCreateAMap(CourseMap* map, std::size_t count) override;

private:
    BackgroundSprite* backgroundSprite_ = nullptr;
};

} // namespace kart
