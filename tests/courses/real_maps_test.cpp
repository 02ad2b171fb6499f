#include "courses/common/background_sprite.h"
#include "drive/race_driver.h"
#include "drive/race_setup.h"
#include "race/karts/player.h"
#include "race/obstacles/iron_ball2.h"
#include "race/world/course_map.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kart {
namespace {

const drive::SessionOptions freshSave{.stage = {.assetDir = KARTWHEEL_ASSETS_DIR, .saveDir = ""}};

TEST(RealMaps, TheRailwaysBackgroundHidesInTheMineAndIsBackAfterARetry)
{
    drive::Session session{freshSave, drive::straightToRace(5)};
    GameScene& race = drive::goToCountdown(session, ControllerType::Stick);
    const auto* background = session.find<BackgroundSprite>();
    ASSERT_TRUE(background);

    drive::RaceDriver driver(session, race);
    while (background->isVisible() && !driver.isOver())
        driver.step();
    EXPECT_EQ(race.getPlayer()->currentMapAry.back()->getFileName(), "5_1_9.tmx");

    race.retry();
    EXPECT_TRUE(background->isVisible());
}

TEST(RealMaps, ARetryAmongTrainsAndFallingRocksBringsThemAllBack)
{
    for (const int course : {5, 7}) {
        SCOPED_TRACE(course);
        drive::Session session{freshSave, drive::straightToRace(course)};
        GameScene& race = drive::goToCountdown(session, ControllerType::Stick);
        const std::size_t obstacles = race.getObstacleCarAry().size();
        for (drive::RaceDriver driver(session, race); driver.getElapsed() < 40;)
            driver.step();
        ASSERT_LT(race.getObstacleCarAry().size(), obstacles);

        race.retry();
        drive::RaceDriver again(session, race);
        EXPECT_EQ(race.getObstacleCarAry().size(), obstacles);
        EXPECT_TRUE(again.finish().haveAllFinished());
    }
}

TEST(RealMaps, TheRoadOfLightCallsOffTheBallsThatHuntThePlayer)
{
    drive::Session session{freshSave, drive::straightToRace(9)};
    GameScene& race = drive::goToCountdown(session, ControllerType::Stick);
    const auto isAnyCalledOff = [&] {
        return std::ranges::any_of(race.getObstacleCarAry(), [](const Obstacle* ball) {
            return static_cast<const IronBall2*>(ball)->isStopIron;
        });
    };

    for (drive::RaceDriver driver(session, race); !isAnyCalledOff() && !driver.isOver();)
        driver.step();
    EXPECT_TRUE(isAnyCalledOff());
}

} // namespace
} // namespace kart
