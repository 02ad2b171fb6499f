/*
 * Drives karts over blocks, height tiles, slopes, pits, wall rectangles and update_height lines,
 * and checks which height they keep and where they come down. Height shows up in two places that
 * need not agree: the number in blockHeight and the kart's place along y, which a one-step block
 * raises by 32. Tests therefore note a level before the change and compare both afterwards.
 * Conditions given to runUntil often carry checks of their own, made as the race goes on.
 */
#include "race/passes/car_on_map.h"
#include "race/support/race_fixture.h"

#include <cmath>

namespace kart {
namespace {

using namespace engine;
using support::TestMap;

class HeightsTest : public support::RaceFixture {
protected:
    /// A block that the starting line meets at about x = 2400 and leaves at about 3100.
    static TestMap roadWithBlock(int height) { return road().block({2592, 128, 704, 384}, height); }

    /// Once a kart tilts, only its middle half counts, which must be on the first line by then.
    static TestMap roadWithSlope()
    {
        // The lines alone leave the slope ending in the air. A test that wants a plateau has to
        // add height tiles behind it.
        return road()
            .lineAcross("slope", 1000, {{"h", "0"}})
            .lineAcross("slope", 1064, {{"h", "1"}})
            .lineAcross("slope", 1096, {{"h", "2"}});
    }
};

TEST_F(HeightsTest, AKartJumpsOntoAOneStepBlockAndDropsOffItsEnd)
{
    start({roadWithBlock(1)});
    ASSERT_TRUE(driveTo(2200));
    // Taken before the jump, as the base for the depth expected on top of the block.
    const float depthOnGround = player()->carShadow->getVertexZ();
    ASSERT_TRUE(player()->jump());

    ASSERT_TRUE(driveTo(2800));
    EXPECT_EQ(player()->blockHeight, 1U);
    EXPECT_FALSE(player()->isAir);
    EXPECT_NEAR(placeOf(player()).y, startPoint.y + 32, 0.01);
    EXPECT_NEAR(player()->carShadow->getVertexZ(), depthOnGround - 1 + 10, 0.01);

    ASSERT_TRUE(runUntil([&] { return player()->isAir; }));
    EXPECT_NEAR(placeOf(player()).x, 3130, 60);
    // The kart is still in the air when it leaves the block, so it drives on to have landed before
    // its height and place are compared with those at the start.
    ASSERT_TRUE(driveTo(3700));
    EXPECT_EQ(player()->blockHeight, 0U);
    EXPECT_FALSE(player()->isAir);
    EXPECT_NEAR(placeOf(player()).y, startPoint.y, 0.01);
}

TEST_F(HeightsTest, AKartDrivingDownToALowerLevelDropsOntoItAndNeverRisesOnTheWay)
{
    start({road().tiles("height", {0, 0, 1000, 640}, 4).tiles("height", {1000, 0, 3800, 640}, 2)});
    // The height under the kart is taken up during a step, so one is needed before the level is
    // noted.
    step();
    ASSERT_EQ(player()->blockHeight, 4U);
    const float level = placeOf(player()).y;
    float ground = level;
    float body = player()->carSprite->getPositionY();

    race().input = fullThrottle;
    ASSERT_TRUE(runUntil([&] {
        // The compared values are renewed at the end of each check, so a rise of even one frame on
        // the way down is caught, not just a wrong place at the end.
        EXPECT_LE(placeOf(player()).y, ground);
        EXPECT_LE(player()->carSprite->getPositionY(), body);
        // Falling through the lower level to the ground and being lifted back would break this
        // bound.
        EXPECT_GE(player()->blockHeight, 2U);
        ground = placeOf(player()).y;
        body = player()->carSprite->getPositionY();
        // Being past 1200 is not enough, as the kart may still be falling there.
        return placeOf(player()).x > 1200 && !player()->isAir;
    }));
    EXPECT_EQ(player()->blockHeight, 2U);
    EXPECT_NEAR(placeOf(player()).y, level - 2 * TestMap::tileSize, 0.01);
}

TEST_F(HeightsTest, AKartJumpingAcrossADropComesDownOntoALowerBlockButKeepsItsLineOverTheGround)
{
    // Over the ground nothing but the edge of a block drops it, and this one has none.
    for (const int lower : {2, 0}) {
        start({road().tiles("height", {0, 0, 1000, 640}, 4).tiles("height", {1000, 0, 3800, 640}, lower)});
        ASSERT_TRUE(driveTo(900));
        ASSERT_EQ(player()->blockHeight, 4U);
        const float level = placeOf(player()).y;
        ASSERT_TRUE(player()->jump());

        float ground = level;
        ASSERT_TRUE(runUntil([&] {
            EXPECT_LE(placeOf(player()).y, ground) << lower;
            ground = placeOf(player()).y;
            return !player()->isAir;
        }));
        // The drop is at 1000, so landing beyond 1100 shows that the jump carried the kart across
        // it.
        EXPECT_GT(placeOf(player()).x, 1100) << lower;
        EXPECT_EQ(player()->blockHeight, static_cast<unsigned>(lower)) << lower;
        // From 4 to 2 the kart comes down by two tiles. Over the ground blockHeight becomes 0
        // while the place along y stays as it was, so no steps are expected.
        const int steps = lower > 0 ? 4 - lower : 0;
        EXPECT_NEAR(placeOf(player()).y, level - steps * TestMap::tileSize, 0.01) << lower;
    }
}

TEST_F(HeightsTest, InANoFallZoneAKartLeavesABlockWithoutDropping)
{
    // The zone covers the place near 3100 where the kart leaves the block. The number falls back
    // to 0 there, but the kart keeps the 32 points it gained.
    start({roadWithBlock(1).surface("no_fall", 2900, 3400)});
    ASSERT_TRUE(driveTo(2200));
    ASSERT_TRUE(player()->jump());
    ASSERT_TRUE(driveTo(3700));
    EXPECT_EQ(player()->blockHeight, 0U);
    EXPECT_NEAR(placeOf(player()).y, startPoint.y + 32, 0.01);
}

TEST_F(HeightsTest, OnlyOnTheMountainRangeDoesAKartAstrideTwoHeightsKeepItsRealOne)
{
    for (const auto& [course, realHeight] : {std::pair(10, 3U), std::pair(16, 0U)}) {
        // The raised tiles begin at x = 224, which leaves the starting kart partly on them. The
        // course number is set before the first step, in which the heights are worked out.
        start({road().tiles("height", {224, 0, 640, 640}, 3)}).setStageIDInt(course);
        step();
        EXPECT_EQ(player()->blockHeightReal, realHeight);
        EXPECT_EQ(player()->blockHeight, 0U);
    }
}

TEST_F(HeightsTest, ABlockStopsAKartThatDoesNotJumpOrCannotJumpSoHigh)
{
    for (const int height : {1, 2}) {
        start({roadWithBlock(height)});
        ASSERT_TRUE(driveTo(2200));
        // The one-step block is met without a jump and the two-step block with one, so both ways
        // of failing to get up are covered.
        if (height == 2)
            player()->jump();
        ASSERT_TRUE(runUntil([&] { return player()->isBounce; }, 1)) << height;
        EXPECT_LT(placeOf(player()).x, 2400) << height;
        EXPECT_EQ(player()->blockHeight, 0U) << height;
    }
}

TEST_F(HeightsTest, ASlopeCarriesAKartUpToItsPlateau)
{
    start({roadWithSlope().tiles("height", {1056, 0, 2000, 640}, 2)}).input = fullThrottle;
    // Waiting for a height above 0 as well makes sure that the kart is already climbing when its
    // tilt is read.
    ASSERT_TRUE(runUntil([&] { return player()->isSlope && player()->blockHeight > 0; }));
    EXPECT_EQ(player()->carSprite->getRotation(), -45);

    ASSERT_TRUE(driveTo(1500));
    EXPECT_FALSE(player()->isSlope);
    EXPECT_EQ(player()->carSprite->getRotation(), 0);
    EXPECT_EQ(player()->blockHeight, 2U);
    EXPECT_GT(placeOf(player()).y, startPoint.y + 64);
}

TEST_F(HeightsTest, ASlopeThatEndsInTheAirDropsTheKart)
{
    start({roadWithSlope()}).input = fullThrottle;
    // The same slope without the plateau: the kart runs off its end, lands at height 0 and
    // survives.
    ASSERT_TRUE(runUntil([&] { return player()->isFallFromSlope; }));
    EXPECT_TRUE(player()->isAir);
    ASSERT_TRUE(runUntil([&] { return !player()->isAir; }));
    EXPECT_EQ(player()->blockHeight, 0U);
    EXPECT_FALSE(player()->isDead);
}

TEST_F(HeightsTest, AKartFallsIntoAPitAndIsRebornToDriveOverIt)
{
    start({road().pit({1024, 0, 256, 640})}).input = fullThrottle;
    ASSERT_TRUE(runUntil([&] { return player()->isFallFromMap; }));
    const float fellAt = placeOf(player()).x;
    EXPECT_NEAR(fellAt, 1056, 30);

    // These two waits bracket the rebirth: the kart is still dead 1.4 seconds after the fall and
    // alive again at most 0.2 seconds later.
    runFor(1.4F);
    EXPECT_TRUE(player()->isDead);
    EXPECT_EQ(audio.timesPlayed("Sounds/gameover.ogg"), 1);
    ASSERT_TRUE(runUntil([&] { return !player()->isDead; }, 0.2F));
    EXPECT_LT(placeOf(player()).x, fellAt - 100);

    // The pit ends at 1280, so getting past 1400 alive means that the reborn kart went over the
    // same pit without falling again.
    EXPECT_FALSE(runUntil([&] { return player()->isDead; }, 3));
    EXPECT_GT(placeOf(player()).x, 1400);
}

TEST_F(HeightsTest, ANarrowPitSwallowsThePlayerButNotARival)
{
    // This pit is 128 points long, half of the one above, and spans the full height of the map, so
    // both karts have to cross it.
    start({road().racer("enemy1", {200, 100}).route("navi0", {{4000, 100}}).pit({1024, 0, 128, 640})});
    race().input = fullThrottle;
    const CarNode* turtle = race().racer("turtle");
    EXPECT_FALSE(runUntil([&] { return turtle->isDead; }, 3));
    EXPECT_GT(placeOf(turtle).x, 1200);
    // Read just as the three seconds end, so the player must have fallen by then and not yet be
    // back.
    EXPECT_TRUE(player()->isDead);
}

TEST_F(HeightsTest, ACourseMayHoldAKartUpOverNothing)
{
    struct Bridged : support::TestRace {
        bool isFallFromMapByUpdateHeight(const CarOnMap&, int height) override
        {
            lowest = std::min(lowest, height);
            // False keeps the kart from falling. Since the lowest height starts at 0, the -1
            // expected at the end proves that the course was asked about the pit.
            return false;
        }
        int lowest = 0;
    };
    auto* course = make<Bridged>();
    start({road().pit({1024, 0, 256, 640})}, course).input = fullThrottle;
    EXPECT_FALSE(runUntil([&] { return player()->isDead; }, 3));
    EXPECT_EQ(course->lowest, -1);
}

TEST_F(HeightsTest, ARebirthBehindTheStartLinePutsThePlayerBackOnTheCourse)
{
    // Starting at x = 70 leaves hardly any road behind the kart, so being put back further along
    // the track would carry it off the map's left edge.
    start({TestMap().racer("player", {70, 320})});
    race().crash(player(), {});
    runFor(2);
    EXPECT_FALSE(player()->isDead);
    EXPECT_GE(player()->carShadow->getBoundingBox().minX(), -0.01);
    EXPECT_EQ(player()->currentMapAry.size(), 1U);
}

TEST_F(HeightsTest, AWallRectangleDropsOnlyAKartOverItsHeight)
{
    // Returns whether the player was dropped by the rectangle within three seconds, for a given
    // value of its b property.
    const auto raceThrough = [&](const char* height) {
        start({road().box("wall", {800, 256, 200, 128}, {{"b", height}})}).input = fullThrottle;
        return runUntil([&] { return player()->isFallByWall; }, 3);
    };
    EXPECT_FALSE(raceThrough("1"));
    ASSERT_TRUE(raceThrough("0"));
    // The rectangle spans y from 256 to 384, and the dropped kart ends on its lower edge.
    EXPECT_NEAR(placeOf(player()).y, 256, 0.01);
}

TEST_F(HeightsTest, AWallRectangleAboveTheKartDoesNotThrowItOffTheWorld)
{
    // Astride two heights the kart keeps its own, and has the higher for its real one.
    start({road().tiles("height", {224, 0, 640, 640}, 3).box("wall", {0, 320, 400, 100}, {{"b", "3"}})});
    step();
    ASSERT_TRUE(player()->isFallByWall);
    // The kart counts as dropped by the wall, yet its place must not change.
    EXPECT_NEAR(placeOf(player()).y, startPoint.y, 0.01);
}

TEST_F(HeightsTest, AnUpdateHeightLineDropsAKartByItsSteps)
{
    start({road().lineAcross("update_height", 800, {{"h", "2"}})}).input = fullThrottle;
    ASSERT_TRUE(runUntil([&] { return player()->isFallFromBlock; }));
    const float drop = startPoint.y - placeOf(player()).y;
    EXPECT_GT(drop, 0);
    // Any whole number of two-tile drops is accepted, not just one, because the h of the line is
    // 2.
    EXPECT_EQ(std::fmod(drop, 2 * TestMap::tileSize), 0);
}

} // namespace
} // namespace kart
