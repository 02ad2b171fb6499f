/*
 * Plays the game through touches alone: it races the first course until the coins cover a tire,
 * buys the tire in the shop, picks it in the garage and launches again on the same save folder.
 * The second launch must find the best time, the tire's picture on the kart and the tire's effect
 * on the driving figures. Launch does the travelling between screens, and the one TempDir ties the
 * two launches together.
 */
#include "drive/navigator.h"
#include "drive/race_driver.h"
#include "engine/render/sprite_frame_cache.h"
#include "race/karts/player.h"
#include "save/player_status.h"
#include "save/saved_progress.h"
#include "screens/parts/garage_scene.h"
#include "screens/splash_scene.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using namespace kart;

namespace {

/// The whole game, launched on a save folder and led to the course selection.
struct Launch {
    explicit Launch(const support::TempDir& saves)
        : session({{KARTWHEEL_ASSETS_DIR, saves.path()}}, SplashScene::scene)
    {
        go.press("btn_start.png");
    }

    GameScene& startFirstCourse()
    {
        go.startCourse(1);
        return drive::goToCountdown(session);
    }

    /// From the course selection and back to it.
    drive::RaceRecord raceFirstCourse()
    {
        // The driver is a temporary that ends with this statement, so the record is kept by value
        // for use on the screens that follow.
        const drive::RaceRecord record = drive::RaceDriver(session, startFirstCourse()).finish();
        go.watchResult();
        go.press("btn_course_selection2.png");
        return record;
    }

    // Declared before the navigator, which is built on it: members are built in this order and
    // destroyed in reverse.
    drive::Session session;
    drive::Navigator go{session};
};

// Nothing but touches reaches the game: even the coins for the part are driven for.
TEST(FirstEvening, RacesPayForAPartThatIsOnTheKartAfterTheNextLaunch)
{
    const support::TempDir saves;
    const Item tires = *findItem(createItemDictionary(), ItemCategory::Tire, "tire1");
    {
        // Lives in its own block, so that this launch has ended before the second one opens the
        // same folder.
        Launch game(saves);
        // The number of races follows from the price: at 1000 coins for the part and 400 a race it
        // would take three. The check that each race pays something keeps the loop from running
        // for ever.
        for (int earned = 0; earned < tires.price;) {
            const drive::RaceRecord race = game.raceFirstCourse();
            ASSERT_TRUE(race.finished);
            ASSERT_GT(race.coins, 0);
            earned += race.coins;
            ASSERT_EQ(progress::getCoins(), earned);
        }
        const int coins = progress::getCoins();

        game.go.press("btn_shop.png");
        game.go.buy(tires);
        game.go.waitFor<GarageScene>("the garage that the note leads to");
        EXPECT_EQ(progress::getCoins(), coins - tires.price);
        game.go.touchRow(tires);
        game.go.press("upgrade_btn_back.png");
    }

    Launch game(saves);
    EXPECT_TRUE(progress::getBestTime("course1_1"));
    const Player& kart = *game.startFirstCourse().getPlayer();
    EXPECT_TRUE(
        kart.getPart(KartPart::TireNear)
            ->isShowingFrame(engine::SpriteFrameCache::get().find("racingkart_tire_front_studded_0.png")));

    const GrownParameters grown = PlayerStatus::getInstance()->getGrownParameters();
    // Each figure is a fixed share plus a fortieth of the grown parameter, so a grown value of 20
    // adds 0.5. The grown values are read at run time and not written out here.
    EXPECT_FLOAT_EQ(kart.powerStatic.performance, 1.5F + grown.performance / 40);
    EXPECT_FLOAT_EQ(kart.powerStatic.weight, 1.5F + grown.weight / 40);
    EXPECT_FLOAT_EQ(kart.powerStatic.handle, 3.0F + grown.handle / 40);
    EXPECT_FLOAT_EQ(kart.powerStatic.offroad, 3.5F + grown.offroad / 40);
}

} // namespace
