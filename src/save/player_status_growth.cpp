#include "save/player_status.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/printf.h>

using namespace engine;

namespace kart {
namespace {

float readGrownValue(const Value& stored)
{
    const float value = stored.isText() || stored.type() == Value::Type::Real ? stored.asFloat() : 0;
    return std::isfinite(value) ? value : 0;
}

/// Totals stay within a signed integer, as which they are written.
unsigned limitedTotal(std::int64_t total)
{
    return static_cast<unsigned>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

unsigned readUsageTotal(const Value& stored)
{
    return stored.isText() || stored.type() == Value::Type::Integer ? limitedTotal(stored.asInt64()) : 0;
}

UsageCounts added(UsageCounts counts, const UsageCounts& more)
{
    for (KartParameter parameter : allKartParameters)
        counts[parameter] = limitedTotal(std::int64_t{counts[parameter]} + more[parameter]);
    return counts;
}

template <class T>
KartParameters<T> readParameters(const Dictionary& stored, T (*read)(const Value&))
{
    KartParameters<T> values;
    for (KartParameter parameter : allKartParameters)
        values[parameter] = read(stored.get(parameterKey(parameter)));
    return values;
}

template <class T>
void storeParameters(Dictionary& stored, const char* format, const KartParameters<T>& values)
{
    for (KartParameter parameter : allKartParameters)
        stored.set(parameterKey(parameter), fmt::sprintf(format, values[parameter]));
}

} // namespace

GrownParameters PlayerStatus::getGrownParameters()
{
    return readParameters(getPowerDict(), readGrownValue);
}

UsageCounts PlayerStatus::getUsageTotals()
{
    return readParameters(getAccmulateDict(), readUsageTotal);
}

void PlayerStatus::countUse(KartParameter parameter)
{
    raceUsage_[parameter] = std::min(raceUsage_[parameter] + 1, maxUsesPerRace);
}

void PlayerStatus::bookUsage()
{
    const UsageCounts totals = added(getUsageTotals(), raceUsage_);
    storeParameters(getAccmulateDict(), "%d", totals);
    writeToFileAccmulateDict();
}

std::vector<LevelUpRecord> PlayerStatus::bookGrowth(int levelsGained, const UsageCounts& usageSnapshot)
{
    const UsageCounts usage = added(usageSnapshot, raceUsage_);
    GrownParameters values = getGrownParameters();
    std::vector<LevelUpRecord> records;
    for (int level = 0; level < levelsGained; ++level)
        records.push_back(growOneLevel(values, usage));

    storeParameters(getPowerDict(), "%03.2f", values);
    writeToFilePowerDict();

    resetAccmulateDict();
    raceUsage_ = {};
    return records;
}

} // namespace kart
