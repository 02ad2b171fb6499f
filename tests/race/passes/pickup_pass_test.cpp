#include "engine/render/sprite_batch.h"
#include "race/support/race_fixture.h"
#include "race/world/map_chain.h"
#include "race/world/tile_helpers.h"

namespace kart {
namespace {

using namespace engine;

class PickupPassTest : public support::RaceFixture {
protected:
    bool isShown(TmxLayerId layer, Point position)
    {
        const CourseMap* map = race().getMapChain().getFirstMap();
        return tileAtIfInside(map->layerForId(layer), tileCoordForPosition(map, position), true) != nullptr;
    }
};

TEST_F(PickupPassTest, ABoostingKartMissesNoCoinOfARowAndARetryBringsThemBack)
{
    start({road().tiles("item", {2400, 320, 640, 32}).tile("item", {2600, 500})});
    for (const int expected : {20, 40}) {
        ASSERT_TRUE(driveTo(2000, 0.04F));
        ASSERT_TRUE(player()->nitro());
        ASSERT_TRUE(driveTo(3300, 0.04F));
        EXPECT_EQ(race().coins, expected);
        EXPECT_FALSE(isShown(TmxLayerId::Item, {2500, 330}));
        EXPECT_TRUE(isShown(TmxLayerId::Item, {2600, 500}));
        race().restart();
    }
}

TEST_F(PickupPassTest, CoinsAreNotForRivalsNorForAKartInTheAirOrAtAnotherHeight)
{
    start({road()
               .racer("enemy1", {200, 100})
               .route("navi0", {{4000, 100}})
               .tiles("item", {600, 64, 320, 64})
               .tile("item", {1200, 330})
               .tiles("height", {1184, 320, 64, 64}, 2)
               .tile("item", {2400, 330})});
    ASSERT_TRUE(driveTo(2280));
    ASSERT_TRUE(player()->jump());
    ASSERT_TRUE(driveTo(2700));
    EXPECT_EQ(race().coins, 0);
    EXPECT_TRUE(isShown(TmxLayerId::Item, {700, 100}));
}

TEST_F(PickupPassTest, ABarrelBreaksOnceAndSlowsTheKart)
{
    start({road().tile("barrela", {2400, 330})});
    const auto& pieces = race().getObstacleAndItemsBatch()->getChildren();
    for (const int races : {1, 2}) {
        race().input = fullThrottle;
        ASSERT_TRUE(runUntil([&] { return !isShown(TmxLayerId::Barrela, {2400, 330}); }));
        const float speedBefore = player()->speedLowPassed;
        step(2);
        EXPECT_LT(player()->speedLowPassed, speedBefore * 0.8F);
        ASSERT_EQ(pieces.size(), 1U);
        EXPECT_TRUE(pieces[0]->isVisible());
        EXPECT_NEAR(pieces[0]->getPositionY(), 320 + 38, 0.01);

        runFor(0.5F);
        EXPECT_FALSE(pieces[0]->isVisible());
        EXPECT_EQ(audio.timesPlayed("Sounds/boka.ogg"), races);
        race().restart();
    }
}

TEST_F(PickupPassTest, ABalloonThrowsBackAKartThatDrivesIntoIt)
{
    start({road().tile("balloon", {2400, 330})}).input = fullThrottle;
    ASSERT_TRUE(runUntil([&] { return player()->isBounce; }));
    const Point hitAt = placeOf(player());
    step(5);
    EXPECT_LT(placeOf(player()).x, hitAt.x - 50);
    EXPECT_LT(placeOf(player()).y, hitAt.y);
    EXPECT_FALSE(player()->isAir);
    EXPECT_TRUE(isShown(TmxLayerId::Balloon, {2400, 330}));
}

TEST_F(PickupPassTest, AKartThatComesDownOnBalloonsJumpsFourTimesAsHigh)
{
    start({road().tiles("balloon", {2400, 288, 256, 64})});
    ASSERT_TRUE(driveTo(2280));
    ASSERT_TRUE(player()->jump());
    ASSERT_TRUE(runUntil([&] { return player()->isHighJump; }, 1));
    EXPECT_TRUE(runUntil([&] { return player()->jumpHeight > 150; }, 1));
    EXPECT_FALSE(player()->isBounce);
}

} // namespace
} // namespace kart
