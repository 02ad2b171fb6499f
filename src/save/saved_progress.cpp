#include "save/saved_progress.h"

#include "engine/files/user_defaults.h"
#include "save/progression.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

using namespace engine;

namespace kart::progress {
namespace {

/// A stored number that stays between 0 and its limit.
struct Counter {
    const char* key;
    int limit;

    int limited(std::int64_t value) const
    {
        return static_cast<int>(std::clamp<std::int64_t>(value, 0, limit));
    }

    int get() const { return limited(UserDefaults::get().getInteger(key)); }

    void add(std::int64_t amount) const
    {
        UserDefaults& defaults = UserDefaults::get();
        defaults.updateInteger(key, [&](int stored) { return limited(limited(stored) + amount); });
        defaults.flush();
    }
};

constexpr Counter experience{"exp", std::numeric_limits<int>::max()};
constexpr Counter coinBank{"total", maxCoins};
constexpr Counter boots{"bootCount", std::numeric_limits<int>::max()};

constexpr const char* firstPlayKey = "isFirstPlay";
constexpr const char* firstBuyKey = "isFirstBuy";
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

void store(std::string_view key, int value)
{
    UserDefaults::get().setInteger(key, value);
    UserDefaults::get().flush();
}

std::optional<int> storedRecord(std::string_view key)
{
    const int stored = UserDefaults::get().getInteger(key, noRecord);
    // No race takes no time, and nobody finishes before first place. Such a number is damage, and
    // as a record it could never be beaten.
    return stored > 0 ? std::optional(stored) : std::nullopt;
}

/// Smaller is better.
RecordResult record(std::string_view key, int result)
{
    const std::optional<int> stored = storedRecord(key);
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
    return getLevelFromExp(static_cast<unsigned>(getExp())).level;
}

int getCoins()
{
    return coinBank.get();
}

void addCoins(int amount)
{
    if (amount != 0)
        coinBank.add(amount);
}

void spendCoins(int price)
{
    coinBank.add(-std::int64_t{price});
}

std::optional<int> getBestTime(std::string_view stageKey)
{
    return storedRecord(timeKey(stageKey));
}

std::optional<int> getBestRank(std::string_view stageKey)
{
    return storedRecord(rankKey(stageKey));
}

RecordResult recordTime(std::string_view stageKey, int hundredths)
{
    return record(timeKey(stageKey), hundredths);
}

RecordResult recordRank(std::string_view stageKey, int placing)
{
    return record(rankKey(stageKey), placing);
}

bool hasEntered(std::string_view stageKey)
{
    return UserDefaults::get().getInteger(enterKey(stageKey)) != 0;
}

void markEntered(std::string_view stageKey)
{
    store(enterKey(stageKey), 1);
}

bool isFirstPlay()
{
    return UserDefaults::get().getInteger(firstPlayKey, 1) == 1;
}

void finishFirstPlay()
{
    store(firstPlayKey, 0);
}

bool takeFirstBuy()
{
    UserDefaults& defaults = UserDefaults::get();
    if (defaults.getInteger(firstBuyKey) != 0)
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
    return UserDefaults::get().getInteger(promptKey(prompt), 1) != 0;
}

void markPromptShown(Prompt prompt)
{
    store(promptKey(prompt), 0);
}

} // namespace kart::progress
