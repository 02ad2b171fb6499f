/*
 * Pins down the arithmetic of progress with tables of cases: levels from experience, rewards for a
 * race, the opening of courses, and the growth of parameters. The functions are called directly,
 * without a stage or save files.
 */
#include "save/progression.h"

#include "save/course_table.h"
#include "save/race_time.h"

#include <gtest/gtest.h>

using namespace kart;

namespace {

TEST(Progression, LevelChangesExactlyAtEachThreshold)
{
    const struct {
        unsigned exp;
        int level, missing;
    } cases[] = {
        {0, 1, 1000},       {999, 1, 1},      {1000, 2, 600},   {1600, 3, 800},          {3400, 5, 1200},
        {11'400, 10, 2200}, {990'399, 98, 1}, {990'400, 99, 0}, {4'000'000'000U, 99, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getLevelFromExp(c.exp).level, c.level) << c.exp;
        EXPECT_EQ(getLevelFromExp(c.exp).missingExp, c.missing) << c.exp;
    }
    EXPECT_EQ(getExpForLevel(1), 0);
}

TEST(Progression, RewardsPlacingAndEveryWholeSecondUnderTheTarget)
{
    const struct {
        int course, placing;
        float seconds;
        int rankExp, timeBonus;
    } cases[] = {
        {10, 1, 75.43F, 500, 100},   {10, 1, 75.99F, 500, 100}, {18, 4, 100.99F, 2000, 8000},
        {18, 4, 130.5F, 2000, 0},    {11, 2, 74.0F, 1500, 100}, {16, 3, 60.0F, 3000, 0},
        {19, 1, 10.0F, 500 * 99, 0},
    };
    for (const auto& c : cases) {
        const RaceReward reward = getRaceReward(c.course, c.placing, c.seconds);
        EXPECT_EQ(reward.rankExp, c.rankExp) << c.course << " in " << c.seconds;
        EXPECT_EQ(reward.timeBonus, c.timeBonus) << c.course << " in " << c.seconds;
    }
}

TEST(Progression, CoursesOpenAtTheirLevelAndShowTheirTargetTime)
{
    const char* targets[] = {"1:20.00", "1:15.00", "1:20.00", "1:10.00", "1:20.00",
                             "1:30.00", "1:00.00", "1:50.00", "1:50.00"};
    for (int index = 0; index < 9; ++index) {
        const CourseInfo& course = *findCourse(10 + index);
        // The first course opens at level 1 rather than 0, the next at 5, 10 and so on up to 40.
        const int opensAt = std::max(1, 5 * index);
        EXPECT_TRUE(course.isOpenAt(opensAt));
        EXPECT_FALSE(course.isOpenAt(opensAt - 1));
        EXPECT_EQ(formatRaceTime(course.targetTime()), targets[index]);
    }
}

TEST(Progression, ALevelSharesItsPointsAmongTheParametersThatAreNotFull)
{
    const struct {
        const char* what;
        GrownParameters before;
        UsageCounts usage;
        GrownParameters after;
    } cases[] = {
        {"by usage, cut to hundredths", {0, 0, 0, 0}, {30, 10, 20, 0}, {2.00F, 0.66F, 1.33F, 0}},
        {"no usage", {1, 2, 3, 4}, {0, 0, 0, 0}, {1, 2, 3, 4}},
        {"one is full", {99.95F, 0, 0, 0}, {30, 10, 10, 20}, {99.95F, 0.75F, 0.75F, 1.5F}},
        {"all are full", {99.9F, 100, 99.999F, 100}, {5, 5, 5, 5}, {99.9F, 100, 99.99F, 100}},
        {"never above 100", {99, 0, 0, 0}, {1, 0, 0, 0}, {100, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        GrownParameters values = c.before;
        const LevelUpRecord record = growOneLevel(values, c.usage);
        for (KartParameter p : allKartParameters) {
            SCOPED_TRACE(std::string(c.what) + ": " + parameterKey(p));
            EXPECT_EQ(values[p], c.after[p]);
            EXPECT_EQ(record[p].numResultVal, c.after[p]);
            EXPECT_FLOAT_EQ(record[p].gaugePercentage, c.after[p]);
            // The record holds the gain after cutting and capping, so from 99 it is 1 and not the
            // 4 points earned.
            EXPECT_EQ(record[p].numIncrementalVal, c.after[p] - c.before[p]);
        }
    }
}

} // namespace
