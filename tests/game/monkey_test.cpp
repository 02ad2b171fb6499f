/*
 * Checks that random play repeats itself from a seed, and that the Keeper notices a broken game.
 * The fixture has the keeper count objects at home and then moves on; a test does its damage, and
 * findFault() makes the keeper inspect, go home and count again. A fault comes as a Stuck
 * exception, whose text the tests match.
 */
#include "drive/monkey/monkey.h"

#include "drive/monkey/keeper.h"
#include "drive/race_driver.h"
#include "engine/ui/menu.h"
#include "race/karts/player.h"
#include "screens/splash_scene.h"
#include "toolkit/widgets/vokt_joystick.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace engine;
using namespace kart;
using namespace drive;

namespace {

const SessionOptions options{{KARTWHEEL_ASSETS_DIR, ""}};

TEST(Monkey, DoesTheSameAgainFromItsSeed)
{
    const auto digestOf = [](int seed) {
        SessionOptions seeded = options;
        seeded.stage.randomSeed = seed;
        return runMonkey(seeded, 60).digest.value;
    };
    // A run with another seed comes between the two runs with seed 1, so the repeat must not
    // depend on what the run before it left behind.
    const std::uint64_t first = digestOf(1);
    EXPECT_NE(digestOf(2), first);
    EXPECT_EQ(digestOf(1), first);
}

/// Each test breaks the game in one way, which the keeper must notice.
class MonkeysKeeper : public testing::Test {
public:
    MonkeysKeeper()
    {
        // Both counts, this one and the one in findFault(), are taken after leadHome(), so that
        // like is compared with like.
        keeper.leadHome();
        keeper.countObjects();
        go.press("btn_start.png");
    }

    GameScene& startRace()
    {
        go.startCourse(1);
        keeper.leadOntoRoad();
        return *GameScene::getInstance();
    }

    /// Empty when it finds nothing.
    std::string findFault()
    try {
        // The inspection comes first because leadHome() leaves the screen on which the test did
        // its damage.
        keeper.inspect();
        keeper.leadHome();
        keeper.countObjects();
        return "";
    } catch (const Stuck& fault) {
        return fault.what();
    }

    Session session{options, SplashScene::scene};
    Navigator go{session};
    Keeper keeper{session};
};

using testing::HasSubstr;

TEST_F(MonkeysKeeper, FindsNothingInASoundGame)
{
    startRace();
    EXPECT_EQ(findFault(), "");
}

TEST_F(MonkeysKeeper, NoticesButtonsThatStayOff)
{
    // Turns off the button's parent, and with it the whole menu. The cast is unchecked and holds
    // as long as the button sits directly in a Menu.
    static_cast<Menu*>(go.findButton("upgrade_btn_back.png")->getParent())->setEnabled(false);
    EXPECT_THAT(findFault(), HasSubstr("stopped taking input"));
}

TEST_F(MonkeysKeeper, NoticesARaceThatStandsStill)
{
    startRace().unscheduleUpdate();
    EXPECT_THAT(findFault(), HasSubstr("stopped taking input"));
}

TEST_F(MonkeysKeeper, NoticesADeadStick)
{
    startRace();
    session.find<VoktJoystick>()->setTouchEnabled(false);
    EXPECT_THAT(findFault(), HasSubstr("stopped taking input"));
}

TEST_F(MonkeysKeeper, NoticesAPositionThatIsNotANumber)
{
    startRace().getPlayer()->carShadow->setPositionY(std::nanf(""));
    EXPECT_THAT(findFault(), HasSubstr("not a number"));
}

TEST_F(MonkeysKeeper, NoticesOneLeakedObject)
{
    // Made after the constructor's count and held until the test ends, so the second count is
    // higher by exactly one.
    const Ref<Node> leaked = make<Node>();
    EXPECT_THAT(findFault(), HasSubstr("1 objects have leaked"));
}

} // namespace
