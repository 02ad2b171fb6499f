/*
 * Drives races to their result and compares what was saved with the result that the race reports.
 * Experience, records and growth are checked as soon as the result is there, while coins are saved
 * when the player retries or leaves. Amounts that depend on the drive are worked out from the race
 * clock or the result, not fixed in advance.
 */
#include "race_scene_fixture.h"

#include "app/support/java_recorder.h"
#include "save/player_status.h"
#include "save/race_time.h"
#include "save/saved_progress.h"

#include <gmock/gmock.h>

namespace kart {
namespace {

using Booking = support::RaceSceneFixture;
using testing::ElementsAre;

float totalGrowth()
{
    // Reads through a newly built PlayerStatus instead of the shared instance. Summing the four
    // parameters makes it irrelevant which of them grew.
    PlayerStatus saved;
    const GrownParameters grown = saved.getGrownParameters();
    return grown.performance + grown.weight + grown.handle + grown.offroad;
}

TEST_F(Booking, AFinishedRaceBooksWhatTheRulesGive)
{
    support::JavaRecorder java;
    progress::addExp(900);
    drive::goToCountdown(session);
    const RaceResult result = driveToResult().getResult();

    ASSERT_EQ(result.placing, 1);
    // Keeps the time bonus below positive. At 61.7 seconds it would be (80 - 61) * 20 = 380,
    // giving 900 + 500 + 380 = 1780.
    ASSERT_LT(raceClock(), 80);
    EXPECT_EQ(progress::getExp(), 900 + 500 + (80 - static_cast<int>(raceClock())) * 20);
    EXPECT_EQ(progress::getBestRank("course1_1"), 1);
    EXPECT_EQ(progress::getBestTime("course1_1"), toHundredths(raceClock()));
    EXPECT_FALSE(result.isNewTimeRecord) << "a first time beats nothing";
    EXPECT_THAT(java.argumentsOf("reportScore"),
                ElementsAre(JavaValue{std::string("jp.pelo.android.kartwheel_course1_1")},
                            JavaValue{std::int64_t{toHundredths(raceClock())}}));

    GrownParameters expected;
    ASSERT_EQ(std::ssize(result.levelUps), progress::getPlayerLevel() - 1);
    // Puts all growth into one parameter, since the sum alone is compared.
    for (std::size_t level = 0; level < result.levelUps.size(); ++level)
        growOneLevel(expected, {1, 0, 0, 0});
    EXPECT_GT(expected.performance, 0);
    EXPECT_NEAR(totalGrowth(), expected.performance, 0.03);
    EXPECT_EQ(progress::getCoins(), 0) << "coins wait for the player to leave";
}

TEST_F(Booking, RetryingAndLeavingFromTheResultBankEachRacesCoinsAndKeepTheBetterRecord)
{
    progress::addExp(getExpForLevel(50));
    // The stored time is one second, which the drive doesn't beat, while rank 4 is easily
    // bettered. One record must stay and the other change.
    progress::recordTime("course1_1", 100);
    progress::recordRank("course1_1", 4);
    drive::goToCountdown(session, ControllerType::Pedals);
    const RaceResult first = driveToResult().getResult();
    EXPECT_FALSE(first.isNewTimeRecord);
    EXPECT_TRUE(first.isNewRankRecord);
    EXPECT_EQ(progress::getBestTime("course1_1"), 100);

    session.pressBackKey();
    EXPECT_GT(first.coins, 0);
    EXPECT_EQ(progress::getCoins(), first.coins);

    session.runFor(6);
    EXPECT_EQ(player().speedMultValPlus, 0) << "the accelerator was held at the goal";
    const int secondCoins = driveToResult().getResult().coins;
    press("btn_course_selection2.png");
    session.runFor(1);
    EXPECT_EQ(GameScene::getInstance(), nullptr);
    EXPECT_EQ(progress::getCoins(), first.coins + secondCoins);
}

} // namespace
} // namespace kart
