/*
 * Drives the splash, title, help and course selection screens on a test stage and checks where
 * each input leads, which Java methods are called and what the developer settings become. A test
 * opens a scene, feeds it presses, touches, the back key or time, then asks which scene is in
 * sight. The developer settings are globals that outlive a scene, so the tests that step through
 * them begin with resetDeveloperSettings().
 */
#include "app/globals.h"
#include "engine/ui/menu_item.h"
#include "race/developer_options.h"
#include "race/karts/rivals.h"
#include "scene/controls/control_scheme.h"
#include "screens/developer_settings.h"
#include "screens/help_scene.h"
#include "screens/screen_fixture.h"
#include "screens/selection/course_selection_scene.h"
#include "screens/splash_scene.h"
#include "screens/title_scene.h"

using namespace engine;
using namespace kart;
using testing::ElementsAre;

namespace {

class Title : public support::ScreenFixture {
protected:
    /// Presses a button for the setting that carries a label, and answers what that then reads.
    static std::string change(DeveloperSetting setting)
    {
        // The handler receives nothing but the button, so the setting travels as its tag and the
        // label as its child.
        auto* button = make<MenuItem>();
        auto* label = TextLabel::create("", "", 20);
        button->setTag(static_cast<int>(setting));
        button->addChild(label);
        TitleScene::menu(button);
        return label->getText();
    }
};

TEST_F(Title, SplashLoadsTheSoundsAndHandsOverAfterTwoSeconds)
{
    open<SplashScene>();
    session->runFor(1.9F);
    EXPECT_TRUE(isInSight<SplashScene>());
    EXPECT_TRUE(audio->loaded.empty());

    // Together the runs make 2.1 seconds, so the two checks lie 0.1 seconds on either side of the
    // handover.
    session->runFor(0.2F);
    EXPECT_TRUE(isInSight<TitleScene>());
    EXPECT_TRUE(audio->loaded.contains("Sounds/button.ogg"));
}

TEST_F(Title, PromptsComeOnceEachOnTheThirdAndTheSixthLaunch)
{
    std::vector<std::string> prompts;
    for (int launch = 1; launch <= 7; ++launch) {
        restart();
        open<SplashScene>();
        go->press("btn_help.png");
        // Leaving the help builds the title a second time in the same launch, which must neither
        // raise the boot count nor repeat a prompt.
        go->pressBackKey();
        ASSERT_TRUE(isInSight<TitleScene>());
        EXPECT_EQ(progress::getBootCount(), launch) << "a return to the title is no launch";
        for (const std::string& method : java->methods()) {
            if (method.ends_with("Alert"))
                prompts.push_back(std::to_string(launch) + " " + method);
        }
    }
    EXPECT_THAT(prompts, ElementsAre("3 showReviewAlert", "6 showZurazAppsAlert"));
}

TEST_F(Title, JavaScreensOpenOverItAndTheAdvertisementGoesWhenItIsLeft)
{
    open<TitleScene>();
    go->pressBackKey();
    for (const char* button : {"btn_leader_board.png", "btn_developer_app.png"}) {
        // Set again before every press, so that the false read afterwards is the work of that
        // press.
        isPauseSoundsOnBackground = true;
        go->press(button);
        EXPECT_FALSE(isPauseSoundsOnBackground) << button;
    }
    go->press("btn_start.png");

    EXPECT_TRUE(isInSight<CourseSelectionScene>());
    EXPECT_THAT(java->methods(), ElementsAre("displayAst", "showAppNotifier", "displayBead", "showRankings",
                                             "showApps", "nonDisplayAst"));
}

TEST_F(Title, AnyTouchClosesTheHelp)
{
    open<HelpScene>();
    go->tap({3, 630});
    EXPECT_TRUE(isInSight<TitleScene>());
}

TEST_F(Title, DeveloperSettingsGoRoundTheirValues)
{
    using enum DeveloperSetting;
    // Labels stand in the order that successive presses bring them after the reset: GameLevel
    // shows HARD, then EASY, then NORMAL.
    const struct {
        DeveloperSetting setting;
        std::vector<std::string> labels;
    } cases[] = {
        {Invincible, {"不死身モードON", "不死身モードOFF"}},
        {GameLevel, {"難易度：HARD", "難易度：EASY", "難易度：NORMAL"}},
        {CameraTarget, {"カメラ：亀", "カメラ：ゴリラ", "カメラ：うさ", "カメラ：男"}},
        {ControlScheme, {"アクセルボタン別", "スティックメイン"}},
    };
    resetDeveloperSettings();
    for (const auto& [setting, labels] : cases) {
        for (const std::string& label : labels)
            EXPECT_EQ(change(setting), label);
    }

    // Starting at 4.5, one press reaches 5.0 and the next wraps to 0.5. The old weight is put back
    // at the end because the variable is global.
    const float usualWeight = std::exchange(powerParamDefaultWeight, 4.5F);
    EXPECT_EQ(change(Weight), "重さ　　　  5.0");
    EXPECT_EQ(change(Weight), "重さ　　　  0.5");
    powerParamDefaultWeight = usualWeight;
}

TEST_F(Title, BuildingItPutsTheDeveloperSwitchesBack)
{
    using enum DeveloperSetting;
    resetDeveloperSettings();
    // One press on each moves all four away from their reset values, so the title has something to
    // put back.
    for (const DeveloperSetting setting : {Invincible, UnlockAll, GameLevel, ControlScheme})
        change(setting);
    const auto switches = [] { return std::tuple(isVuderu, isUnLockMode, gameLevel, controllerType); };
    EXPECT_EQ(switches(), std::tuple(true, true, 3, ControllerType::Pedals));

    open<TitleScene>();
    EXPECT_EQ(switches(), std::tuple(false, false, 2, ControllerType::Stick));
}

} // namespace
