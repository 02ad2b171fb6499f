/*
 * Starts the whole application on a test stage and checks the state it leaves behind: design size,
 * control scale, texture format, first scene, save files and random sequence. Java calls go to a
 * recorder whose prepared answers stand for the device. Answers must be set before launch, which
 * builds a new stage and runs start once, so a test can go through many devices in a loop.
 */
#include "app/game_application.h"
#include "app/globals.h"
#include "app/support/java_recorder.h"
#include "engine/core/random.h"
#include "engine/files/files.h"
#include "engine/files/property_list.h"
#include "engine/files/user_defaults.h"
#include "engine/render/texture_cache.h"
#include "support/stage_fixture.h"
#include "toolkit/p_scale_util.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

using namespace engine;
using namespace kart;
using testing::ElementsAre;

namespace {

class StartUp : public support::StageFixture {
protected:
    void launch(Size surface = {1136, 640})
    {
        restart(surface);
        ASSERT_TRUE(GameApplication(Scene::create).start());
    }

    support::JavaRecorder java;
};

TEST_F(StartUp, PicksTheDesignSizeByTheShapeOfTheSurface)
{
    // The longer side divided by the shorter one chooses the design size. 1280x800 is exactly 1.6
    // and gets 1024, while 1281x800 is just above and gets 1080; 1000x1700 is exactly 1.7 and
    // still gets 1080, while 1701x1000 gets 1136. A square surface counts as portrait.
    const struct {
        Size surface, design, base;
    } cases[] = {
        {{1080, 1920}, {640, 1136}, {640, 1024}}, {{1280, 800}, {1024, 640}, {1024, 640}},
        {{1281, 800}, {1080, 640}, {1024, 640}},  {{1000, 1700}, {640, 1080}, {640, 1024}},
        {{1701, 1000}, {1136, 640}, {1024, 640}}, {{800, 800}, {640, 1024}, {640, 1024}},
        {{480, 320}, {1024, 640}, {1024, 640}},
    };
    for (const auto& c : cases) {
        launch(c.surface);
        EXPECT_EQ(winSize(), c.design);
        EXPECT_EQ(isLandscapeDirection, c.design.width > c.design.height);
        // The full base width must map to the full design width, and likewise for the height.
        EXPECT_FLOAT_EQ(PScaleUtil::xWithScale(c.base.width, false), c.design.width);
        EXPECT_FLOAT_EQ(PScaleUtil::yWithScale(c.base.height, false), c.design.height);
        EXPECT_EQ(ys(100), 100);
    }
}

TEST_F(StartUp, ShrinksTheControlsOnATablet)
{
    // The first limit lies at 6.5 inches, which already counts as a tablet, and a second one
    // between 6.96 and 7.5. A size of -1 leaves the controls at full scale.
    const struct {
        float inches, scale;
    } cases[] = {{6.96F, 5.0F / 7}, {6.5F, 5.0F / 7}, {6.49F, 1}, {7.5F, 0.65F}, {10.1F, 0.65F}, {-1, 1}};
    for (const auto& c : cases) {
        java.answers["getWindowSizeInch"] = c.inches;
        launch();
        EXPECT_EQ(controllerScale, c.scale) << c.inches;
        EXPECT_EQ(isTablet, c.scale < 1) << c.inches;
    }
}

TEST_F(StartUp, OnlyAPlatformKnownToBeOldGetsSixteenBitTextures)
{
    // Level 10 comes first, so the later launches also show that the format is set back.
    for (int level : {10, 11, -1}) {
        java.answers["getBuildVersionSdkInt"] = level;
        launch();
        EXPECT_EQ(sdkIntAndroid, level);
        EXPECT_EQ(TextureCache::get().getDefaultPixelFormat() == PixelFormat::Rgba4444, level == 10);
    }
}

TEST_F(StartUp, MakesTheFirstSceneWhenAllElseIsReady)
{
    Scene* first = nullptr;
    // The expectations in this factory run at the moment start asks for the scene, so they see
    // what was done before it. The five Java calls must have come in exactly this order.
    GameApplication application([&] {
        EXPECT_THAT(java.methods(), ElementsAre("getBuildVersionSdkInt", "getWindowSizeInch", "initAll",
                                                "notificationConversionAst", "preloadAppNotifier"));
        EXPECT_THAT(Files::get().getSearchPaths(), ElementsAre("images/hd"));
        return first = Scene::create();
    });
    ASSERT_TRUE(application.start());
    step();

    EXPECT_EQ(&scene(), first);
    EXPECT_EQ(java.argumentsOf("initAll"), (std::vector<JavaValue>{640, 1136, 0}));
}

TEST_F(StartUp, ClearsAwayWhatKilledWritesLeftAndMendsTheDefaults)
{
    // A child that has exited and been waited for leaves a process id whose writer is surely dead.
    // _Exit keeps the child from running the exit handlers it inherited from the test.
    const pid_t child = ::fork();
    if (child == 0)
        std::_Exit(0);
    // A failed fork gives -1, and waitpid would take that as any child.
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string deadWriters[] = {"power.xml.tmp", "equipment.xml.tmp", "accmulate.xml.tmp",
                                       "purchase_data.xml.tmp", "user_defaults.xml.tmp"};
    for (const std::string& name : deadWriters)
        saves.write(name + std::to_string(child), "cut off");
    saves.write("notes.txt.tmp" + std::to_string(child), "not the game's");
    saves.write("user_defaults.xml", "<plist><dict><key>total</key><integer>250000</integer></dict></plist>");

    launch();
    // The mended value reaches the file only by a flush; 250000 is then cut to 99999.
    ASSERT_TRUE(UserDefaults::get().flush());
    for (const std::string& name : deadWriters)
        EXPECT_FALSE(std::filesystem::exists(saves.pathOf(name + std::to_string(child)))) << name;
    EXPECT_EQ(saves.read("notes.txt.tmp" + std::to_string(child)), "not the game's");
    EXPECT_EQ(readDictionaryFile(saves.pathOf("user_defaults.xml"))->get("total"), Value(99'999));
}

TEST(StartUpSeed, ComesFromTheHostWithThreeDrawsDiscarded)
{
    const support::TempDir folder;
    const Stage stage({.assetDir = folder.path(), .saveDir = folder.path(), .randomSeed = 2024});
    ASSERT_TRUE(GameApplication(Scene::create).start());

    // Replays the host's sequence: after three discarded draws, the fourth value for seed 2024
    // must be the first that the game draws.
    srand48(2024);
    for (int draw = 0; draw < 3; ++draw)
        lrand48();
    EXPECT_EQ(random::next(), lrand48());
}

} // namespace
