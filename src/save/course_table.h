#pragma once

#include <array>

namespace kart {

/// What the screens and the rules of progress know about a course without building it.
struct CourseInfo {
    /// 10 to 18.
    int number;
    /// The prefix of the course's saved records, and the end of its leaderboard id.
    const char* stageKey;
    /// The player level at which it opens. It also multiplies the experience that it pays.
    int unlockLevel;
    /// Every second under this earns a bonus.
    int targetSeconds;

    constexpr bool isOpenAt(int playerLevel) const { return playerLevel >= unlockLevel; }
    /// The target time in hundredths of a second, as best times are stored.
    constexpr int targetTime() const { return targetSeconds * 100; }
};

// clang-format off
inline constexpr std::array<CourseInfo, 9> courseTable{{
    // number, stage key, unlock level, target seconds
    {10, "course1_1",  1,  80},
    {11, "course2_1",  5,  75},
    {12, "course3_1", 10,  80},
    {13, "course4_1", 15,  70},
    {14, "course5_1", 20,  80},
    {15, "course6_1", 25,  90},
    {16, "course7_1", 30,  60},
    {17, "course8_1", 35, 110},
    {18, "course9_1", 40, 110},
}};
// clang-format on

/// Null for a number that no course has.
constexpr const CourseInfo* findCourse(int number)
{
    for (const CourseInfo& course : courseTable) {
        if (course.number == number)
            return &course;
    }
    return nullptr;
}

/// Whether rising from one level to another opens a course.
constexpr bool opensCourse(int levelBefore, int levelAfter)
{
    for (const CourseInfo& course : courseTable) {
        if (!course.isOpenAt(levelBefore) && course.isOpenAt(levelAfter))
            return true;
    }
    return false;
}

} // namespace kart
