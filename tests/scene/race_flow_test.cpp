/*
 * Follows a race from its first help page through preview, countdown, pause, retry and exit, and
 * also through a course that can't be loaded. Tests act through keys, taps and button images, then
 * let simulated time pass, because menus ignore input while they slide and a replaced scene needs
 * a step. The pause tests run the same checks from four moments of a race. Those on the process
 * ending build their own session, so that it can be destroyed and its saves opened again.
 */
#include "race_scene_fixture.h"

#include "app/globals.h"
#include "courses/common/course.h"
#include "courses/course_list.h"
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/render/text_label.h"
#include "save/course_table.h"
#include "save/player_status.h"
#include "save/saved_progress.h"
#include "support/audio_recorder.h"
#include "support/temp_dir.h"
#include "toolkit/widgets/score_label.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace kart {
namespace {

using namespace engine;
using RaceFlow = support::RaceSceneFixture;
using testing::HasSubstr;

TEST_F(RaceFlow, TheFirstRaceWaitsBehindItsHelpThenPansToTheGrid)
{
    // Taken before the help appears. The preview must not move until the help is closed.
    const float previewStart = race().getScalableNode()->getPositionX();
    session.runFor(1);
    ASSERT_TRUE(session.find<HelpLayer>());
    EXPECT_EQ(race().getScalableNode()->getPositionX(), previewStart);

    session.pressBackKey();
    session.runFor(0.1F);
    EXPECT_FALSE(progress::isFirstPlay());
    const float panning = race().getScalableNode()->getPositionX();
    // Exactly one step is measured, once the pan is under way: it moves the world by 10.
    session.step();
    EXPECT_FLOAT_EQ(race().getScalableNode()->getPositionX(), panning + 10);

    session.runUntil("the choice of controls", [&] { return race().isPreviewFinished(); });
    session.runFor(0.1F);
    // Set to the other choice first, so that Stick can only come from the back key.
    controllerType = ControllerType::Pedals;
    session.pressBackKey();
    EXPECT_EQ(controllerType, ControllerType::Stick);
    EXPECT_FALSE(race().isPaused());
}

TEST_F(RaceFlow, TheCountdownShowsThreeDigitsAndStartsTheRaceWithItsMusic)
{
    auto& audio = support::AudioRecorder::install();
    drive::goToCountdown(session);
    const double begin = session.now();
    // The digits follow one another at 0.9 seconds, and the start comes 0.9 after the last: 0.5,
    // 1.4, 2.3, 3.2.
    for (const auto& expected : {std::pair{"3", 0.5}, {"2", 1.4}, {"1", 2.3}}) {
        // Requiring the race as parent leaves out the labels inside the HUD, which are of the same
        // type.
        const auto isDigit = [&](ScoreLabel& label) {
            return label.getParent() == &race() && label.isVisible() && label.getText() == expected.first;
        };
        session.runUntil("a digit", [&] { return session.find<ScoreLabel>(isDigit); });
        EXPECT_NEAR(session.now() - begin, expected.second, 0.06);
    }
    EXPECT_FALSE(audio.isMusicPlaying());
    session.runUntil("the start", [&] { return race().isTimerRunning(); });
    EXPECT_NEAR(session.now() - begin, 3.2, 0.06);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(race().getScalableNode()->getScale(), 1);
}

TEST_F(RaceFlow, ASlowFrameStepsTheRaceByNoMoreThanItsDeviceAllows)
{
    drive::goToCountdown(session);
    session.runUntil("the start", [&] { return race().isTimerRunning(); });
    // The course's gimmicks are stepped with the cars, by the time that the race steps by.
    float raceStep = 0;
    Node* gimmick = Node::create();
    race().addChild(gimmick);
    // On the race's own scheduler the callback receives the time that the race steps by, after any
    // limit, and not the length of the frame.
    gimmick->setScheduler(race().getSharedScheduler());
    gimmick->schedule("step", [&](float dt) { raceStep = dt; });
    session.step();
    const int platformLevel = sdkIntAndroid;
    // The longest step is 0.04, or 0.08 at platform level 10. Shorter frames pass unchanged: 0.06
    // stays 0.06 at level 10, while 0.1 becomes 0.08.
    const struct {
        int platformLevel;
        float frame;
        float step;
    } cases[] = {{unknownPlatformLevel, 0.1F, 0.04F},
                 {unknownPlatformLevel, 0.04F, 0.04F},
                 {11, 0.1F, 0.04F},
                 {10, 0.1F, 0.08F},
                 {10, 0.06F, 0.06F},
                 {4, 0.025F, 0.025F}};
    for (const auto& c : cases) {
        sdkIntAndroid = c.platformLevel;
        const float clock = raceClock();
        session.step(c.frame);
        EXPECT_FLOAT_EQ(raceStep, c.step) << c.platformLevel << ", " << c.frame;
        EXPECT_NEAR(raceClock() - clock, c.step, 1e-5) << c.platformLevel << ", " << c.frame;
    }
    // The level is global and would otherwise carry over into later tests. The gimmick goes too,
    // as its callback refers to a local variable.
    sdkIntAndroid = platformLevel;
    gimmick->removeFromParent();
}

TEST_F(RaceFlow, ThePauseMenuTakesNoTapWhileItSlides)
{
    drive::goToCountdown(session);
    press("btn_pause.png");
    // At 0.1 seconds the menu is still sliding, so the next press must do nothing. The longer wait
    // after it lets the slide finish and gives a wrongly accepted press time to show.
    session.runFor(0.1F);
    press("btn_course_selection.png");
    session.runFor(0.4F);
    ASSERT_NE(GameScene::getInstance(), nullptr) << "on the way in";
    EXPECT_TRUE(race().isPaused());

    press("btn_cancel2.png");
    session.runFor(0.1F);
    press("btn_course_selection.png");
    session.runFor(2);
    EXPECT_NE(GameScene::getInstance(), nullptr) << "on the way out";
}

// The order matters: the fixture compares moments with >=, so those from Race on must come after
// those before the start.
enum class Moment { Preview, Countdown, Race, WaitingForRetry };

// Brings a race to the moment given by the parameter and opens the pause menu there. The coins are
// noted before the menu opens, so the tests can compare them with what ends up in the save.
struct PausedAt : RaceFlow, testing::WithParamInterface<Moment> {
    PausedAt()
    {
        if (GetParam() == Moment::Preview) {
            session.step();
            session.pressBackKey();
            session.runFor(0.2F);
        } else {
            drive::goToCountdown(session);
        }
        // Also applies to WaitingForRetry, which is reached by driving first and then pressing
        // retry.
        if (GetParam() >= Moment::Race)
            driveFor(10);
        if (GetParam() == Moment::WaitingForRetry)
            press("btn_retry.png");
        coins = race().getScoreLayer()->currentCoin();
        openPauseMenu();
    }

    void expectARaceToFollow()
    {
        // During the preview no countdown has begun, so the race has to be brought there before it
        // can be driven.
        if (GetParam() == Moment::Preview)
            drive::goToCountdown(session);
        const float x = player().carShadow->getPositionX();
        driveFor(2);
        EXPECT_NE(player().carShadow->getPositionX(), x);
        EXPECT_FALSE(race().isPaused());
    }

    int coins = 0;
};

TEST_P(PausedAt, NothingMovesUntilItIsResumed)
{
    // The player's address is part of the state, so a kart that was replaced during the pause
    // would be noticed even if nothing had moved.
    const auto state = [&] {
        return std::tuple(race().getScalableNode()->getPosition(), raceClock(), race().isTimerRunning(),
                          &player());
    };
    const auto before = state();
    session.runFor(5);
    EXPECT_EQ(state(), before);

    press("btn_cancel2.png");
    session.runFor(0.4F);
    // The back key opens the menu here and closes it further down. The waits between let the slide
    // finish, since input during it is ignored.
    session.pressBackKey();
    session.runFor(0.4F);
    EXPECT_TRUE(race().isPaused());
    session.pressBackKey();
    session.runFor(0.4F);
    expectARaceToFollow();
}

TEST_P(PausedAt, RetryStartsAfresh)
{
    press("btn_retry2.png");
    session.runFor(1.5F);
    EXPECT_EQ(raceClock(), 0);
    EXPECT_EQ(race().getScoreLayer()->currentCoin(), 0);
    // Retrying clears the coins on the display but saves those gathered before.
    EXPECT_EQ(progress::getCoins(), coins);
    expectARaceToFollow();
}

TEST_P(PausedAt, QuittingBanksTheCoinsOnceAndEndsTheRace)
{
    // Makes sure that the later moments really have coins to bank, as a comparison of 0 with 0
    // would prove nothing.
    EXPECT_EQ(coins > 0, GetParam() >= Moment::Race);
    press("btn_course_selection.png");
    session.runFor(2);
    EXPECT_EQ(GameScene::getInstance(), nullptr);
    EXPECT_EQ(progress::getCoins(), coins);
}

std::string nameOf(const testing::TestParamInfo<Moment>& moment)
{
    // Looked up by the parameter's index, so the names must be in the order of the values given to
    // the suite below.
    constexpr std::array names{"Preview", "Countdown", "Race", "WaitingForRetry"};
    return names.at(moment.index);
}

INSTANTIATE_TEST_SUITE_P(EveryMoment, PausedAt,
                         testing::Values(Moment::Preview, Moment::Countdown, Moment::Race,
                                         Moment::WaitingForRetry),
                         nameOf);

enum class Ending { InTheRace, OnTheResult };

struct EndingWith : testing::TestWithParam<Ending> {};

// As when the window is closed: the host tells the game that it ends, then ends the stage.
TEST_P(EndingWith, TheProcessEndingBanksTheCoinsAndWritesTheUsage)
{
    const support::TempDir saves;
    const StageConfig config{KARTWHEEL_ASSETS_DIR, saves.path()};
    // The inner block destroys the session before a new Stage opens the same directory. What is
    // read afterwards must therefore have come from the saves.
    int coins = 0;
    {
        drive::Session session({.stage = config}, drive::straightToRace(1));
        GameScene& race = drive::goToCountdown(session);
        drive::RaceDriver driver(session, race);
        if (GetParam() == Ending::InTheRace) {
            while (driver.getElapsed() < 10)
                driver.step();
        } else {
            driver.driveToGoal();
            session.runUntil("the result", [&] {
                const auto* result = session.find<ResultLayer>();
                return result && result->isShowFinished();
            });
        }
        coins = race.getScoreLayer()->currentCoin();
        ASSERT_GT(coins, 0);
        // Called while the race or its result is still showing, so the coins have to be banked
        // without the player leaving.
        session.application().end();
    }
    const Stage stage(config);
    EXPECT_EQ(progress::getCoins(), coins);
    EXPECT_TRUE(std::filesystem::exists(saves.pathOf("accmulate.xml")));
}

INSTANTIATE_TEST_SUITE_P(Both, EndingWith, testing::Values(Ending::InTheRace, Ending::OnTheResult),
                         [](const testing::TestParamInfo<Ending>& ending) {
                             return ending.param == Ending::InTheRace ? "InTheRace" : "OnTheResult";
                         });

TEST_F(RaceFlow, TenRetriesLeaveAsManyObjectsAsOne)
{
    drive::goToCountdown(session);
    const auto retry = [&] {
        driveFor(8);
        press("btn_retry.png");
        session.runFor(2);
        return Object::liveCount();
    };
    // The count to compare with is taken after one retry, so objects that the first race creates
    // and keeps are not held against the later ones. With eight more and the last, that makes ten.
    const std::size_t afterOne = retry();
    for (int more = 0; more < 8; ++more)
        retry();
    EXPECT_EQ(retry(), afterOne);
}

TEST_F(RaceFlow, ANewRaceBringsBackAPlayerThatTheLastOneLeftDead)
{
    // The flag sits in the shared PlayerStatus, which outlasts the scene, so the next race has to
    // clear it.
    race().dead();
    ASSERT_TRUE(PlayerStatus::getInstance()->isDead);
    session.stage().replaceScene(Scene::createWith(createCourse(courseTable.at(0).number)));
    session.step();
    EXPECT_FALSE(PlayerStatus::getInstance()->isDead);
}

// A course whose second map name leads to no file, which makes loading fail.
struct BrokenCourse : Course<BrokenCourse> {
    std::string_view getStageIDForSave() const override { return "broken"; }
    MapNames getMapAry() const override { return {"1_1_start.tmx", "nowhere.tmx"}; }
};

TEST_F(RaceFlow, AMissingMapIsNamedAndLeadsBackWithTheSavesUntouched)
{
    // The fixture's race is replaced and stepped out first. Its usage file is then removed, so
    // that anything found in the save directory at the end comes from the broken course.
    session.stage().replaceScene(Scene::create());
    session.step();
    const std::string usageFile = Files::get().writablePath("accmulate.xml");
    std::filesystem::remove(usageFile);

    const LogCapture log;
    // The reference keeps the scene alive until the course asks for it, as the maker hands out a
    // bare pointer.
    const Ref<Scene> selection = Scene::create();
    BrokenCourse* course = BrokenCourse::create();
    course->setExitSceneMaker([&] { return selection.get(); });
    session.stage().replaceScene(Scene::createWith(course));
    session.step();
    // Neither the key nor the tap may take the message away early; it is looked for after both.
    session.pressBackKey();
    session.tap(winSize().center());
    EXPECT_THAT(log.text(), HasSubstr("nowhere.tmx"));
    EXPECT_THAT(session.find<TextLabel>()->getText(), HasSubstr("nowhere.tmx"));

    session.runFor(5);
    EXPECT_EQ(session.stage().getRunningScene(), selection);
    EXPECT_TRUE(std::filesystem::is_empty(session.stage().config().saveDir));
}

TEST_F(RaceFlow, ADriverSaysAtOnceThatTheCourseCannotBeLoaded)
{
    const LogCapture quiet;
    session.stage().replaceScene(Scene::createWith(BrokenCourse::create()));
    const double begin = session.now();
    try {
        drive::goToCountdown(session);
        // Without this the test would pass if goToCountdown() returned normally.
        ADD_FAILURE() << "a race began";
    } catch (const drive::Stuck& stuck) {
        EXPECT_THAT(stuck.what(), HasSubstr("cannot be loaded"));
    }
    // The driver must recognise the failure itself and not wait for some time limit to run out.
    EXPECT_LT(session.now() - begin, 1);
}

} // namespace
} // namespace kart
