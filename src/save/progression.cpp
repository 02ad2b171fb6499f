/*
 * Turns experience into levels, race results into experience, and one level-up into growth of the
 * kart parameters. The results depend on the arguments alone, apart from the course table that
 * getRaceReward() looks in. Growth runs in two steps: shareOutPoints() works out the gains from
 * the values as they stood, then growOneLevel() applies, caps and records them.
 */
#include "save/progression.h"

#include "save/course_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kart {
namespace {

constexpr int unknownCourseFactor = 99;
constexpr int bonusPerSecond = 20;

/// From this value on a parameter counts as full.
constexpr float fullParameter = 99.9F;
/// What each parameter that is not full adds to the points of a level.
constexpr float pointsPerParameter = 1;

int placingReward(int placing)
{
    constexpr int podium[] = {500, 300, 100};
    constexpr int alsoRan = 50;
    // The range check keeps the index inside the array. Placing 1 gives podium[0], 500, while 4, 0
    // or a negative number falls to 50.
    return placing >= 1 && placing <= std::ssize(podium) ? podium[placing - 1] : alsoRan;
}

float floorToHundredths(float value)
{
    return std::floor(value * 100) / 100;
}

// The weights come by value, so that clearing those of full parameters leaves the caller's counts
// alone. With three parameters not full and used 2, 1 and 1 times, the budget is 3 and the gains
// are 1.5, 0.75 and 0.75.
KartParameters<float> shareOutPoints(const GrownParameters& values, UsageCounts weights)
{
    float budget = 0;
    std::uint64_t sum = 0;
    for (KartParameter parameter : allKartParameters) {
        if (values[parameter] >= fullParameter)
            weights[parameter] = 0;
        else
            budget += pointsPerParameter;
        sum += weights[parameter];
    }

    KartParameters<float> gains;
    // The sum is 0 when no parameter that can still grow was used. Going on would divide 0 by 0
    // and put NaN into the gains.
    if (sum == 0)
        return gains;
    for (KartParameter parameter : allKartParameters) {
        const float share = static_cast<float>(weights[parameter]) / static_cast<float>(sum);
        gains[parameter] = floorToHundredths(share * budget);
    }
    return gains;
}

} // namespace

int getExpForLevel(int level)
{
    if (level < 2)
        return 0;
    // Level 2 takes 1000, level 3 1600, level 4 2400 and level 5 3400: after the first step of
    // 1000, each step costs 200 more than the one before.
    return 1000 + 600 * (level - 2) + 100 * (level - 2) * (level - 3);
}

LevelProgress getLevelFromExp(unsigned exp)
{
    // Finds the first level whose successor is still out of reach. With 1700, levels 2 (1000) and
    // 3 (1600) are reached and level 4 needs 2400, so the result is level 3 with 700 missing.
    for (int level = 1; level < maxPlayerLevel; ++level) {
        const auto next = static_cast<unsigned>(getExpForLevel(level + 1));
        if (exp < next)
            return {level, static_cast<int>(next - exp)};
    }
    return {maxPlayerLevel, 0};
}

RaceReward getRaceReward(int courseNumber, int placing, float raceSeconds)
{
    const CourseInfo* course = findCourse(courseNumber);
    if (!course)
        return {placingReward(placing) * unknownCourseFactor, 0};

    const int factor = course->unlockLevel;
    // The race time loses its fraction first, so 70.9 s against a target of 80 saves 10 s, worth
    // 200 times the factor. A race slower than the target saves 0, never less.
    const int secondsSaved = std::max(0, course->targetSeconds - static_cast<int>(raceSeconds));
    return {placingReward(placing) * factor, secondsSaved * bonusPerSecond * factor};
}

LevelUpRecord growOneLevel(GrownParameters& values, const UsageCounts& usage)
{
    const KartParameters<float> gains = shareOutPoints(values, usage);
    LevelUpRecord record;
    for (KartParameter parameter : allKartParameters) {
        const float before = values[parameter];
        // What goes beyond the cap is lost: 99.5 with a gain of 1.5 ends at 100. The record takes
        // its increase from the capped value, here 0.5.
        const float after = std::min(floorToHundredths(before + gains[parameter]), maxGrownParameter);
        values[parameter] = after;
        record[parameter] = {after, after / maxGrownParameter * 100, after - before};
    }
    return record;
}

} // namespace kart
