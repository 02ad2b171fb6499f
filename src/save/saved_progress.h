#pragma once

#include <optional>
#include <string_view>

/// The part of the player's progress that lives in the user defaults. Every key is spelled here
/// only, and every change is flushed at once unless it says otherwise.
namespace kart::progress {

/// Total experience. It stops at the largest `int`.
int getExp();
void addExp(int amount);
int getPlayerLevel();

constexpr int maxCoins = 99999;

/// The coin bank, from 0 to `maxCoins`. Each change is one indivisible step, and any thread may
/// make it.
int getCoins();
void addCoins(int amount);
void spendCoins(int price);

/// The placings of a race: the player and three rivals.
constexpr int lastPlacing = 4;

/// In hundredths of a second. Nothing until the course has been finished. A stored number larger than
/// the clock can show counts as its largest.
std::optional<int> getBestTime(std::string_view stageKey);
std::optional<int> getBestRank(std::string_view stageKey);

struct RecordResult {
    /// What is stored now.
    int best = 0;
    /// Whether a stored result was beaten. A course's first result is stored, but beats nothing.
    bool isNewRecord = false;
};

RecordResult recordTime(std::string_view stageKey, int hundredths);
RecordResult recordRank(std::string_view stageKey, int placing);

/// Whether a race on the course has ever been started.
bool hasEntered(std::string_view stageKey);
void markEntered(std::string_view stageKey);

/// True until the help before the first race has been dismissed.
bool isFirstPlay();
void finishFirstPlay();

/// True for the first purchase ever, which it notes without a flush of its own.
bool takeFirstBuy();

/// How often the game has been launched.
int getBootCount();
void countBoot();

/// The prompts that the title shows once each.
enum class Prompt { Review, OtherApps };

bool isPromptPending(Prompt prompt);
void markPromptShown(Prompt prompt);

/// Gives each value of the game's keys that it could not have written itself the value that it counts
/// as, and the whole number kind. The user defaults take the change at their next flush.
void mendStoredValues();

} // namespace kart::progress
