#pragma once

#include "save/kart_parameters.h"

// The arithmetic of progress. Nothing here reads or writes a save.

namespace kart {

constexpr int maxPlayerLevel = 99;
constexpr float maxGrownParameter = 100;

/// The total experience at which a level is reached.
int getExpForLevel(int level);

struct LevelProgress {
    /// 1 to `maxPlayerLevel`.
    int level = 1;
    /// The experience still missing to the next level; 0 at the last.
    int missingExp = 0;
};

LevelProgress getLevelFromExp(unsigned exp);

/// The experience that a finished race earns.
struct RaceReward {
    int rankExp = 0;
    int timeBonus = 0;

    int total() const { return rankExp + timeBonus; }
};

/// A course number outside the course table has the factor 99 and no time bonus.
RaceReward getRaceReward(int courseNumber, int placing, float raceSeconds);

/// What one level did to one parameter.
struct ParameterGrowth {
    /// The new value.
    float numResultVal = 0;
    /// The new value as a share of the gauge.
    float gaugePercentage = 0;
    /// The new value less the old.
    float numIncrementalVal = 0;
};

using LevelUpRecord = KartParameters<ParameterGrowth>;

/// Grows `values` by one level. The level's points are shared out in proportion to `usage`
/// among the parameters that are not yet full.
LevelUpRecord growOneLevel(GrownParameters& values, const UsageCounts& usage);

} // namespace kart
