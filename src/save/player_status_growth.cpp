/*
 * Reads, mends and grows the numbers that the save files hold as text. At the goal `bookUsage`
 * comes first and `bookGrowth` last, and the snapshot given to the latter must be taken before the
 * former. With a total of 10 and 5 uses in the race, the first stores 15, and the second again
 * gets 10 + 5 = 15; a snapshot taken in between would count the race twice and give 20.
 */
#include "save/player_status.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/printf.h>

using namespace engine;

namespace kart {
namespace {

/// As the game writes each file's numbers.
constexpr const char* grownFormat = "%03.2f";
constexpr const char* totalFormat = "%d";

/// A number outside what levels can grow counts as the nearest end of it.
float readGrownValue(const Value& stored)
{
    // A stored integer counts as 0 too: the kinds accepted here are text and real.
    if (!stored.isText() && stored.type() != Value::Type::Real)
        return 0;
    const double value = stored.asDouble();
    // The test for finiteness comes first because a NaN is not `<= 0` and would get past the
    // comparison. Infinity gives 0 as well, not the maximum.
    if (!std::isfinite(value) || value <= 0)
        return 0;
    return value < maxGrownParameter ? stored.asFloat() : maxGrownParameter;
}

/// Totals stay within a signed integer, as which they are written.
unsigned limitedTotal(std::int64_t total)
{
    // Clamped while still 64 bits wide: -5 becomes 0 and 3000000000 becomes 2147483647. Casting
    // first would turn the negative number into a huge count.
    return static_cast<unsigned>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

unsigned readUsageTotal(const Value& stored)
{
    return stored.isText() || stored.type() == Value::Type::Integer ? limitedTotal(stored.asInt64()) : 0;
}

UsageCounts added(UsageCounts counts, const UsageCounts& more)
{
    // One operand is widened before the addition, so the sum cannot wrap round before it is
    // limited.
    for (KartParameter parameter : allKartParameters)
        counts[parameter] = limitedTotal(std::int64_t{counts[parameter]} + more[parameter]);
    return counts;
}

// `read` decides both the type of the result and what a missing or unsuitable entry counts as.
template <class T>
KartParameters<T> readParameters(const Dictionary& stored, T (*read)(const Value&))
{
    KartParameters<T> values;
    for (KartParameter parameter : allKartParameters)
        values[parameter] = read(stored.get(parameterKey(parameter)));
    return values;
}

/// Whether a stored parameter is text that holds `value` and nothing else.
template <class T>
bool holdsExactly(const Value& stored, T value)
{
    if (!stored.isText())
        return false;
    // A named copy, because `end` points into the text and is compared with its end below.
    const std::string text = stored.asString();
    T number{};
    // `from_chars` stops at the first character that does not fit, so "12abc" parses as 12;
    // comparing `end` is what refuses it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number == value;
}

/// Rewrites each parameter that does not hold what it counts as, in the file's own format.
template <class T>
void mendParameters(Dictionary& stored, T (*read)(const Value&), const char* format)
{
    for (KartParameter parameter : allKartParameters) {
        const char* key = parameterKey(parameter);
        const T value = read(stored.get(key));
        // Text that already gives the value is left as it stands, even in another format: a grown
        // "12.5" is not rewritten as "12.50". A usage total stored as the integer 7 does become
        // the text "7".
        if (!holdsExactly(stored.get(key), value))
            stored.set(key, fmt::sprintf(format, value));
    }
}

template <class T>
void storeParameters(Dictionary& stored, const char* format, const KartParameters<T>& values)
{
    for (KartParameter parameter : allKartParameters)
        stored.set(parameterKey(parameter), fmt::sprintf(format, values[parameter]));
}

} // namespace

void PlayerStatus::mendParameterFiles()
{
    if (!power_.values.empty())
        mendParameters(power_.values, readGrownValue, grownFormat);
    if (!usageTotals_.values.empty())
        mendParameters(usageTotals_.values, readUsageTotal, totalFormat);
}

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
    // At 30 the sum is 31 and the cap brings it back to 30. A larger count put in through a setter
    // also drops to 30 at the next use.
    raceUsage_[parameter] = std::min(raceUsage_[parameter] + 1, maxUsesPerRace);
}

void PlayerStatus::bookUsage()
{
    // The race's counters are left standing, since `bookGrowth` still needs them.
    const UsageCounts totals = added(getUsageTotals(), raceUsage_);
    storeParameters(getAccmulateDict(), totalFormat, totals);
    writeToFileAccmulateDict();
}

std::vector<LevelUpRecord> PlayerStatus::bookGrowth(int levelsGained, const UsageCounts& usageSnapshot)
{
    const UsageCounts usage = added(usageSnapshot, raceUsage_);
    GrownParameters values = getGrownParameters();
    std::vector<LevelUpRecord> records;
    // All levels use the same usage, while `values` carries the growth from one level to the next.
    // With no level gained there are no records, yet the parameters are still written and the
    // counters cleared.
    for (int level = 0; level < levelsGained; ++level)
        records.push_back(growOneLevel(values, usage));

    storeParameters(getPowerDict(), grownFormat, values);
    writeToFilePowerDict();

    resetAccmulateDict();
    raceUsage_ = {};
    return records;
}

} // namespace kart
