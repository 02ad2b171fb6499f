#pragma once

#include "engine/core/geometry.h"
#include "save/course_table.h"

namespace kart {

/// How the course selection shows a course.
struct CourseLook {
    const char* panelFrame;
    const char* titleFrame;
    /// Of the panel, from the middle of the map.
    engine::Point offset;
    /// Whether a path leads on to the upper right, and to the lower right.
    bool hasPathUp;
    bool hasPathDown;
};

// clang-format off
/// In the order of `courseTable`.
inline constexpr std::array<CourseLook, courseTable.size()> courseLooks{{
    {"btn_panel_1.png", "select_txt_open_field.png",          {-360,   60}, true,  true},
    {"btn_panel_2.png", "select_txt_southern_country.png",    {-180,  130}, true,  true},
    {"btn_panel_3.png", "select_txt_city_area.png",           {-180,  -50}, true,  true},
    {"btn_panel_4.png", "select_txt_haunted_house.png",       {   0,  180}, false, true},
    {"btn_panel_5.png", "select_txt_runaway_train_hill.png",  {   0,    0}, true,  true},
    {"btn_panel_6.png", "select_txt_underground_dungeon.png", {   0, -180}, true,  false},
    {"btn_panel_7.png", "select_txt_mountain_range.png",      { 180,   75}, false, true},
    {"btn_panel_8.png", "select_txt_space_station.png",       { 180, -105}, true,  false},
    {"btn_panel_9.png", "select_txt_rainbow_road.png",        { 360,  -15}, false, false},
}};
// clang-format on

constexpr const CourseLook& lookOf(const CourseInfo& course)
{
    return courseLooks[static_cast<std::size_t>(course.number - courseTable.front().number)];
}

} // namespace kart
