/*
 * Drives karts into coins, barrels and balloons and checks the score, the kart's state and whether
 * the tile is still shown. Coins and barrels vanish when hit and return with race().restart(), so
 * two tests run the same race twice; balloons stay. The test of neighbouring balloons drives
 * nowhere: it builds the visit by hand and calls collideWithBalloon, so that the side of the hit
 * is exact.
 */
#include "engine/render/sprite_batch.h"
#include "race/passes/balloon_tiles.h"
#include "race/passes/car_on_map.h"
#include "race/support/race_fixture.h"
#include "race/world/map_chain.h"
#include "race/world/tile_helpers.h"

namespace kart {
namespace {

using namespace engine;

class PickupPassTest : public support::RaceFixture {
protected:
    // Looks only at the first map, so positions given to it must lie there. A null tile counts as
    // not shown.
    bool isShown(TmxLayerId layer, Point position)
    {
        const CourseMap* map = race().getMapChain().getFirstMap();
        return tileAtIfInside(map->layerForId(layer), tileCoordForPosition(map, position), true) != nullptr;
    }
};

TEST_F(PickupPassTest, ABoostingKartMissesNoCoinOfARowAndARetryBringsThemBack)
{
    // The row is 640 points long and holds 20 coins of 32 points each. The lone coin at y = 500
    // lies off the kart's way and has to survive.
    start({road().tiles("item", {2400, 320, 640, 32}).tile("item", {2600, 500})});
    for (const int expected : {20, 40}) {
        // Long frames and the boost make the kart cover more than the width of a coin in one
        // frame, so a check of its end position alone would miss some.
        ASSERT_TRUE(driveTo(2000, 0.04F));
        ASSERT_TRUE(player()->nitro());
        ASSERT_TRUE(driveTo(3300, 0.04F));
        // The score is not reset by the restart: the second run brings it from 20 to 40.
        EXPECT_EQ(race().coins, expected);
        EXPECT_FALSE(isShown(TmxLayerId::Item, {2500, 330}));
        EXPECT_TRUE(isShown(TmxLayerId::Item, {2600, 500}));
        race().restart();
    }
}

TEST_F(PickupPassTest, CoinsAreNotForRivalsNorForAKartInTheAirOrAtAnotherHeight)
{
    // Three coins out of reach share one race: a row in the rival's lane, one on tiles of height
    // 2, and one at 2400 that the player jumps over. A single score of 0 covers them together.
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
        // Read in the frame in which the barrel vanishes. Two frames later the kart must have lost
        // more than a fifth of this speed.
        const float speedBefore = player()->speedLowPassed;
        step(2);
        EXPECT_LT(player()->speedLowPassed, speedBefore * 0.8F);
        // The batch holds one piece in the second race too, so the pieces of repeated breaks do
        // not pile up. Once its time is over the piece is hidden, not removed.
        ASSERT_EQ(pieces.size(), 1U);
        EXPECT_TRUE(pieces[0]->isVisible());
        EXPECT_NEAR(pieces[0]->getPositionY(), 320 + 38, 0.01);

        runFor(0.5F);
        EXPECT_FALSE(pieces[0]->isVisible());
        // The count of sounds runs on over the restart, so it has to equal the number of races
        // driven.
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

TEST_F(PickupPassTest, ABalloonBesideTheOneHitTakesAwayOnlyThePushTowardsIt)
{
    using Pushes = std::pair<bool, bool>; // along x, along y
    constexpr Point hit{2416, 336};
    const Point left{-32, 0};
    const Point right{32, 0};
    // Tile rows count downwards, so the neighbour at (-1, -1) is up and to the left.
    const Point upLeft{-32, 32};
    const Point downRight{32, -32};
    // A neighbour on the side the kart would be thrown to cancels the push along x, but only for a
    // hit from that side. Two diagonal neighbours cancel the push along y, while one does nothing.
    // When both rules could apply, as in the last row hit from the left, only the push along x
    // goes.
    const struct {
        const char* neighbours;
        std::vector<Point> offsets;
        Pushes fromTheLeft, fromTheRight;
    } cases[] = {
        {"none", {}, {true, true}, {true, true}},
        {"on the left", {left}, {false, true}, {true, true}},
        {"on the right", {right}, {true, true}, {false, true}},
        {"at both diagonals", {upLeft, downRight}, {true, false}, {true, false}},
        {"at one diagonal", {upLeft}, {true, true}, {true, true}},
        {"on the left and at both diagonals", {left, upLeft, downRight}, {false, true}, {true, false}},
    };
    for (const auto& row : cases) {
        support::TestMap map = road().tile("balloon", hit);
        for (const Point offset : row.offsets)
            map.tile("balloon", hit + offset);
        for (const auto& [side, expected] :
             {std::pair{-1.0F, row.fromTheLeft}, std::pair{1.0F, row.fromTheRight}}) {
            start({map});
            step();
            CarNode* car = player();
            car->speedLowPassed = 5;
            CarOnMap visit{.map = car->currentMapAry.front(), .car = car, .dt = frameTime};
            // A little below the balloon's middle, so that it pushes both ways.
            const Rect touching{hit + Point{side * 40 - 8, -12 - 4}, {16, 8}};
            // The touching box has its middle 40 points to one side of the balloon's and 12 below
            // it: from the left that is (2376, 324) against (2416, 336).
            collideWithBalloon(visit, touching, tileCoordForPosition(visit.map, hit));
            ASSERT_TRUE(car->isBounce) << row.neighbours;
            // Only the presence of a push along each axis is compared, not its size or sign.
            EXPECT_EQ((Pushes{car->bounceVelocityX != 0, car->bounceVelocityY != 0}), expected)
                << "neighbours " << row.neighbours << ", hit from the " << (side < 0 ? "left" : "right");
        }
    }
}

TEST_F(PickupPassTest, AKartThatComesDownOnBalloonsJumpsFourTimesAsHigh)
{
    start({road().tiles("balloon", {2400, 288, 256, 64})});
    // The jump begins 120 points before the balloons, so the kart is in the air when it reaches
    // them and meets them from above. Driving into one on the ground gives a bounce instead.
    ASSERT_TRUE(driveTo(2280));
    ASSERT_TRUE(player()->jump());
    ASSERT_TRUE(runUntil([&] { return player()->isHighJump; }, 1));
    EXPECT_TRUE(runUntil([&] { return player()->jumpHeight > 150; }, 1));
    EXPECT_FALSE(player()->isBounce);
}

} // namespace
} // namespace kart
