/*
 * Drives course 5 with its real maps until the background hides, checks which map the player has
 * reached by then, and expects a retry to show the background again.
 */
#include "courses/common/background_sprite.h"
#include "drive/race_driver.h"
#include "drive/race_setup.h"
#include "race/karts/player.h"
#include "race/world/course_map.h"

#include <gtest/gtest.h>

namespace kart {
namespace {

TEST(RailwayBackground, HidesInTheMineAndIsBackAfterARetry)
{
    drive::Session session{{.stage = {.assetDir = KARTWHEEL_ASSETS_DIR, .saveDir = ""}},
                           drive::straightToRace(5)};
    GameScene& race = drive::goToCountdown(session, ControllerType::Stick);
    const auto* background = session.find<BackgroundSprite>();
    ASSERT_TRUE(background);

    drive::RaceDriver driver(session, race);
    // The isOver test ends the loop even if the background stays visible to the finish.
    while (background->isVisible() && !driver.isOver())
        driver.step();
    EXPECT_EQ(race.getPlayer()->currentMapAry.back()->getFileName(), "5_1_9.tmx");

    race.retry();
    EXPECT_TRUE(background->isVisible());
}

} // namespace
} // namespace kart
