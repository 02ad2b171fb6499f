/*
 * Checks stored player progress from two sides: through the progress getters, and by reading the
 * defaults file itself. Tests that start from a particular file write it by hand and then call
 * restart(), so that the getters work from that file. The limit checks instead set raw numbers
 * through UserDefaults::get(), the instance that the progress functions share. Within a test the
 * calls build on one another, so their order is part of what is expected.
 */
#include "save/saved_progress.h"

#include "engine/core/log.h"
#include "engine/files/file_io.h"
#include "engine/files/property_list.h"
#include "engine/files/user_defaults.h"
#include "support/stage_fixture.h"

#include <climits>
#include <thread>

using namespace engine;
using namespace kart;

namespace {

using SavedProgress = support::StageFixture;

TEST_F(SavedProgress, EveryChangeIsOnDiskAtOnceUnderItsKey)
{
    // The cases run in order on one save. Spending 20 leaves 30 because the case before it stored
    // 50 under the same key.
    const struct {
        const char* key;
        void (*change)();
        int stored;
    } cases[] = {
        {"exp", [] { progress::addExp(1600); }, 1600},
        {"total", [] { progress::addCoins(50); }, 50},
        {"total", [] { progress::spendCoins(20); }, 30},
        {"course3_1_time", [] { progress::recordTime("course3_1", 8012); }, 8012},
        {"course3_1_rank", [] { progress::recordRank("course3_1", 2); }, 2},
        {"course3_1_enter", [] { progress::markEntered("course3_1"); }, 1},
        {"isFirstPlay", progress::finishFirstPlay, 0},
        {"bootCount", progress::countBoot, 1},
        {"showFlagReview", [] { progress::markPromptShown(progress::Prompt::Review); }, 0},
        {"showFlagApps", [] { progress::markPromptShown(progress::Prompt::OtherApps); }, 0},
    };
    for (const auto& c : cases) {
        c.change();
        // A second UserDefaults is built from the file's path, so the value comes from disk and
        // not from the shared instance. The fallback -7 is stored by no case; with 0 as the
        // fallback, a missing key would pass for the flags that are expected to be 0.
        EXPECT_EQ(UserDefaults(saves.pathOf(UserDefaults::fileName)).getInteger(c.key, -7), c.stored)
            << c.key;
    }

    restart();
    EXPECT_EQ(progress::getPlayerLevel(), 3);
    EXPECT_EQ(progress::getBestRank("course3_1"), 2);
    EXPECT_EQ(progress::getBootCount(), 1);
    EXPECT_TRUE(progress::hasEntered("course3_1"));
    EXPECT_FALSE(progress::isFirstPlay());
    EXPECT_FALSE(progress::isPromptPending(progress::Prompt::Review));
}

TEST_F(SavedProgress, ANewPlayerHasEverythingStillToCome)
{
    EXPECT_TRUE(progress::isFirstPlay());
    EXPECT_TRUE(progress::isPromptPending(progress::Prompt::OtherApps));
    EXPECT_FALSE(progress::hasEntered("course1_1"));
    EXPECT_FALSE(progress::getBestTime("course1_1"));
    // Asking uses the answer up: the first call gives true, the second false.
    EXPECT_TRUE(progress::takeFirstBuy());
    EXPECT_FALSE(progress::takeFirstBuy());
}

TEST_F(SavedProgress, OnlyBeatingAStoredResultIsANewRecord)
{
    // The first 8000 is stored but beats nothing, so it is no new record. An equal time is none
    // either, 9000 leaves 8000 standing, and 7999 replaces it.
    const struct {
        int time, best;
        bool isNew;
    } races[] = {{8000, 8000, false}, {8000, 8000, false}, {9000, 8000, false}, {7999, 7999, true}};
    for (const auto& race : races) {
        const progress::RecordResult result = progress::recordTime("course1_1", race.time);
        EXPECT_EQ(result.best, race.best);
        EXPECT_EQ(result.isNewRecord, race.isNew);
        EXPECT_EQ(progress::getBestTime("course1_1"), race.best);
    }
}

TEST_F(SavedProgress, CoinsAndExperienceStopAtTheirLimits)
{
    // The same two numbers are applied to coins and experience. 99,989 + 20 is 100,009, which
    // experience keeps while coins stop at 99,999. INT_MAX - 5 + 600 doesn't fit an int, so the
    // sum must be limited without overflowing. A stored -40 counts as 0 before the 7 is added,
    // otherwise the result would be negative.
    const struct {
        int stored, change, coins, exp;
    } cases[] = {
        {99'989, 20, 99'999, 100'009},  {3000, -5000, 0, 0}, {INT_MAX - 5, 600, 99'999, INT_MAX},
        {10, INT_MAX, 99'999, INT_MAX}, {-40, 7, 7, 7},
    };
    for (const auto& c : cases) {
        UserDefaults::get().setInteger("total", c.stored);
        UserDefaults::get().setInteger("exp", c.stored);
        // spendCoins takes a positive amount, so the sign is turned here, whereas addExp below is
        // given the negative change as it is.
        if (c.change < 0)
            progress::spendCoins(-c.change);
        else
            progress::addCoins(c.change);
        progress::addExp(c.change);
        EXPECT_EQ(progress::getCoins(), c.coins) << c.stored;
        EXPECT_EQ(progress::getExp(), c.exp) << c.stored;
    }
}

TEST_F(SavedProgress, NumbersThatAreNotFiniteCountAsZero)
{
    // bootCount is an ordinary number among the odd ones, to show that they don't spoil the rest
    // of the file.
    saves.write(UserDefaults::fileName, R"(<plist><dict>
        <key>exp</key><real>inf</real>
        <key>total</key><real>nan</real>
        <key>bootCount</key><integer>2</integer>
        <key>course1_1_time</key><real>nan</real></dict></plist>)");
    restart();

    EXPECT_EQ(progress::getExp(), 0);
    EXPECT_EQ(progress::getCoins(), 0);
    EXPECT_EQ(progress::getBootCount(), 2);
    // A comparison with NaN is false, so a NaN kept as the record could not be beaten. It has to
    // count as no record, which makes 9000 the best.
    EXPECT_EQ(progress::recordTime("course1_1", 9000).best, 9000);
}

TEST_F(SavedProgress, AStoredNumberCountsAsTheNearestThatTheGameWritesAndIsWrittenSo)
{
    // The last column is what the file must hold after mending, as an integer whatever type was
    // stored: the string 8012 and the real 2.0 both become integers. Values beyond a limit move to
    // that limit, such as rank 9 to 4 and a flag of 7 to 1.
    const struct {
        const char* key;
        const char* stored;
        int mended;
    } cases[] = {
        {"exp", "<integer>-5</integer>", 0},
        {"total", "<integer>250000</integer>", 99'999},
        {"bootCount", "<string>-1</string>", 0},
        {"isFirstPlay", "<integer>7</integer>", 1},
        {"isFirstBuy", "<integer>-2</integer>", 0},
        {"showFlagReview", "<integer>5</integer>", 1},
        {"showFlagApps", "<integer>-3</integer>", 0},
        {"course1_1_time", "<integer>99999999</integer>", 59'999},
        {"course1_1_rank", "<integer>9</integer>", 4},
        {"course1_1_enter", "<integer>-1</integer>", 0},
        // No record stays no record.
        {"course2_1_time", "<integer>0</integer>", 0},
        {"course2_1_rank", "<integer>-4</integer>", -4},
        {"course2_1_enter", "<integer>3</integer>", 1},
        {"course3_1_time", "<string>8012</string>", 8012},
        {"course3_1_rank", "<real>2.0</real>", 2},
    };
    // The key "note" belongs to none of the progress values and must survive the rewriting of the
    // file.
    std::string xml = "<plist><dict><key>note</key><string>kept</string>";
    for (const auto& c : cases)
        xml += std::string("<key>") + c.key + "</key>" + c.stored;
    saves.write(UserDefaults::fileName, xml + "</dict></plist>");
    restart();

    // The getters are asked before mendStoredValues() runs, so reading alone must already apply
    // the limits.
    EXPECT_EQ(progress::getExp(), 0);
    EXPECT_EQ(progress::getCoins(), 99'999);
    EXPECT_EQ(progress::getBootCount(), 0);
    EXPECT_TRUE(progress::isFirstPlay());
    EXPECT_TRUE(progress::isPromptPending(progress::Prompt::Review));
    EXPECT_FALSE(progress::isPromptPending(progress::Prompt::OtherApps));
    EXPECT_EQ(progress::getBestTime("course1_1"), 59'999);
    EXPECT_EQ(progress::getBestRank("course1_1"), 4);
    EXPECT_FALSE(progress::hasEntered("course1_1"));
    EXPECT_FALSE(progress::getBestTime("course2_1"));
    EXPECT_FALSE(progress::getBestRank("course2_1"));
    EXPECT_TRUE(progress::hasEntered("course2_1"));
    EXPECT_EQ(progress::getBestTime("course3_1"), 8012);
    EXPECT_EQ(progress::getBestRank("course3_1"), 2);

    progress::mendStoredValues();
    // The file is read back directly below, so the mended values have to be flushed to it first.
    ASSERT_TRUE(UserDefaults::get().flush());
    const Result<Dictionary> written = readDictionaryFile(saves.pathOf(UserDefaults::fileName));
    ASSERT_TRUE(written);
    for (const auto& c : cases)
        EXPECT_EQ(written->get(c.key), Value(c.mended)) << c.key;
    EXPECT_EQ(written->get("note"), Value("kept"));
    // Asked last because taking the first buy changes what later calls answer. The mended value 0
    // still means that the first buy is to come.
    EXPECT_TRUE(progress::takeFirstBuy());
}

TEST_F(SavedProgress, DamagedDefaultsAreKeptAsideAndTheGameStartsAfresh)
{
    saves.write(UserDefaults::fileName, "<plist><dict><key>exp</key><inte");
    // The capture has to exist before restart(), which is when the damaged file is met and the one
    // line is logged.
    const LogCapture log;
    restart();
    // A change after the restart must leave the copy that was set aside as it was.
    progress::addCoins(5);

    EXPECT_EQ(progress::getExp(), 0);
    EXPECT_EQ(log.lines().size(), 1U);
    EXPECT_EQ(saves.read("user_defaults.xml.damaged"), "<plist><dict><key>exp</key><inte");
}

TEST_F(SavedProgress, NoCoinIsLostBetweenThreads)
{
    constexpr int threadCount = 4;
    constexpr int coinsEach = 10'000;
    // Creates the shared instance before the hook is in place and before the threads could race to
    // be first.
    UserDefaults::get();
    // Without the disk to wait for, the threads meet far more often.
    const FileOperationHook noDisk([](FileOperation, const std::string&) { return false; });
    const LogCapture quiet;

    std::vector<std::jthread> threads;
    for (int count = 0; count < threadCount; ++count) {
        // A round adds 2 and spends 1, so four threads of 10,000 rounds leave 40,000. That is
        // below the limit of 99,999, and a thread adds before it spends, so neither limit can hide
        // a lost update.
        threads.emplace_back([] {
            for (int coin = 0; coin < coinsEach; ++coin) {
                progress::addCoins(2);
                progress::spendCoins(1);
            }
        });
    }
    // Destroying a jthread joins it, so the total is read after all of them have finished.
    threads.clear();

    EXPECT_EQ(progress::getCoins(), threadCount * coinsEach);
}

} // namespace
