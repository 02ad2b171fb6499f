/*
 * Keeps counters, flags and best results in the user defaults, under fixed keys or keys built from
 * a stage key. The public functions pick a key and a range and leave the work to a few helpers:
 * Counter for sums, getFlag() and store() for switches, record() for best results. Reading forces
 * a number into its range, so a damaged one does no harm further on. mendStoredValues() applies
 * the same limits to what is stored, so the getters answer the same before and after it.
 */
#include "save/saved_progress.h"

#include "engine/files/user_defaults.h"
#include "save/course_table.h"
#include "save/progression.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

using namespace engine;

namespace kart::progress {
namespace {

/// What the game can write under a key: a number from `lowest` to `highest`. Any other counts as the
/// nearer of the two.
struct Range {
    int lowest;
    int highest;

    // Takes 64 bits so that the sum of two ints can be limited before it has to fit an int.
    int held(std::int64_t value) const
    {
        return static_cast<int>(std::clamp<std::int64_t>(value, lowest, highest));
    }
};

constexpr Range flag{0, 1};
constexpr Range anyCount{0, std::numeric_limits<int>::max()};
/// The race clock stops at 599.99 s.
constexpr Range raceTime{1, 59'999};
constexpr Range placings{1, lastPlacing};

/// A stored number that stays in its range.
struct Counter {
    const char* key;
    Range range;

    int get() const { return range.held(UserDefaults::get().getInteger(key)); }

    void add(std::int64_t amount) const
    {
        UserDefaults& defaults = UserDefaults::get();
        // The stored number is limited before the amount is added, and the sum again after: a
        // damaged -50 plus 10 gives 10, and 99990 coins plus 20 give 99999. Calling get() and then
        // writing would leave a gap in which another thread's change could be lost.
        defaults.updateInteger(key, [&](int stored) { return range.held(range.held(stored) + amount); });
        defaults.flush();
    }
};

constexpr Counter experience{"exp", anyCount};
constexpr Counter coinBank{"total", {0, maxCoins}};
constexpr Counter boots{"bootCount", anyCount};

constexpr const char* firstPlayKey = "isFirstPlay";
constexpr const char* firstBuyKey = "isFirstBuy";
// The fallback for a key with no value. It has to be below 1, since storedRecord() takes only
// positive numbers for records.
constexpr int noRecord = -1;

std::string timeKey(std::string_view stageKey)
{
    return std::string(stageKey) + "_time";
}

std::string rankKey(std::string_view stageKey)
{
    return std::string(stageKey) + "_rank";
}

std::string enterKey(std::string_view stageKey)
{
    return std::string(stageKey) + "_enter";
}

const char* promptKey(Prompt prompt)
{
    return prompt == Prompt::Review ? "showFlagReview" : "showFlagApps";
}

int getFlag(std::string_view key, int fallback)
{
    // A stored 7 reads as 1 and a stored -3 as 0.
    return flag.held(UserDefaults::get().getInteger(key, fallback));
}

void store(std::string_view key, int value)
{
    UserDefaults::get().setInteger(key, value);
    UserDefaults::get().flush();
}

/// No race takes no time, and nobody finishes before first place. Such a number is damage, and as a
/// record it could never be beaten, so it means that there is none and stays as it is.
int heldRecord(int stored, Range range)
{
    // In the placings, 9 becomes 4, while 0 and -5 pass through unchanged.
    return stored > 0 ? range.held(stored) : stored;
}

std::optional<int> storedRecord(std::string_view key, Range range)
{
    const int stored = heldRecord(UserDefaults::get().getInteger(key, noRecord), range);
    return stored > 0 ? std::optional(stored) : std::nullopt;
}

/// Smaller is better.
RecordResult record(std::string_view key, Range range, int result)
{
    const std::optional<int> stored = storedRecord(key, range);
    // An equal result is no new record and writes nothing. With 8012 stored, 8012 returns {8012,
    // false}, and 7990 is stored and returns {7990, true}.
    if (stored && *stored <= result)
        return {*stored, false};
    store(key, result);
    return {result, stored.has_value()};
}

} // namespace

int getExp()
{
    return experience.get();
}

void addExp(int amount)
{
    experience.add(amount);
}

int getPlayerLevel()
{
    // The cast keeps the value, because the experience counter never reads below 0.
    return getLevelFromExp(static_cast<unsigned>(getExp())).level;
}

int getCoins()
{
    return coinBank.get();
}

void addCoins(int amount)
{
    // Adding nothing would still cost an update and a flush.
    if (amount != 0)
        coinBank.add(amount);
}

void spendCoins(int price)
{
    // The price is widened before the minus sign, as the negative of the smallest int does not fit
    // an int. Nothing here refuses a price above the balance: 50 coins less 80 leave 0, so whether
    // the player can pay has to be settled before the call.
    coinBank.add(-std::int64_t{price});
}

std::optional<int> getBestTime(std::string_view stageKey)
{
    return storedRecord(timeKey(stageKey), raceTime);
}

std::optional<int> getBestRank(std::string_view stageKey)
{
    return storedRecord(rankKey(stageKey), placings);
}

RecordResult recordTime(std::string_view stageKey, int hundredths)
{
    return record(timeKey(stageKey), raceTime, hundredths);
}

RecordResult recordRank(std::string_view stageKey, int placing)
{
    return record(rankKey(stageKey), placings, placing);
}

bool hasEntered(std::string_view stageKey)
{
    return getFlag(enterKey(stageKey), 0) != 0;
}

void markEntered(std::string_view stageKey)
{
    store(enterKey(stageKey), 1);
}

bool isFirstPlay()
{
    // The fallback is 1, so a missing key means that the first play is still to come.
    return getFlag(firstPlayKey, 1) == 1;
}

void finishFirstPlay()
{
    store(firstPlayKey, 0);
}

// Asks and marks in one call, so a second call returns false. It writes directly because store()
// would flush.
bool takeFirstBuy()
{
    UserDefaults& defaults = UserDefaults::get();
    if (getFlag(firstBuyKey, 0) != 0)
        return false;
    defaults.setInteger(firstBuyKey, 1);
    return true;
}

int getBootCount()
{
    return boots.get();
}

void countBoot()
{
    boots.add(1);
}

bool isPromptPending(Prompt prompt)
{
    // The flag says "still to show": a missing key counts as 1, and markPromptShown() writes 0.
    return getFlag(promptKey(prompt), 1) != 0;
}

void markPromptShown(Prompt prompt)
{
    store(promptKey(prompt), 0);
}

void mendStoredValues()
{
    UserDefaults& defaults = UserDefaults::get();
    for (const Counter& counter : {experience, coinBank, boots})
        defaults.limitInteger(counter.key, [&](int stored) { return counter.range.held(stored); });
    // The keys are listed by hand, so a new fixed flag has to be added here to be mended.
    for (const char* key :
         {firstPlayKey, firstBuyKey, promptKey(Prompt::Review), promptKey(Prompt::OtherApps)})
        defaults.limitInteger(key, [](int stored) { return flag.held(stored); });

    // Records go through heldRecord() and not a plain clamp, which would turn a damaged 0 into 1,
    // a best time of 0:00.01 that nobody could beat.
    for (const CourseInfo& course : courseTable) {
        defaults.limitInteger(timeKey(course.stageKey),
                              [](int stored) { return heldRecord(stored, raceTime); });
        defaults.limitInteger(rankKey(course.stageKey),
                              [](int stored) { return heldRecord(stored, placings); });
        defaults.limitInteger(enterKey(course.stageKey), [](int stored) { return flag.held(stored); });
    }
}

} // namespace kart::progress
