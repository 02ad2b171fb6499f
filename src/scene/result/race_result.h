#pragma once

#include "save/progression.h"

#include <vector>

namespace kart {

/// A finished race, as it was booked.
struct RaceResult {
    int placing = 0;
    float seconds = 0;
    int coins = 0;
    bool isNewTimeRecord = false;
    bool isNewRankRecord = false;
    int expBefore = 0;
    RaceReward reward;
    /// One for each level gained, lowest first.
    std::vector<LevelUpRecord> levelUps;

    unsigned expAfter() const
    {
        return static_cast<unsigned>(expBefore) + static_cast<unsigned>(reward.total());
    }
};

} // namespace kart
