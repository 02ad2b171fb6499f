/*
 * Sends karts across walls, surfaces, marks and goal lines and checks how each changes their
 * speed, place or state. Maps are put together by chaining calls onto road(), and start() begins a
 * new race on them, while the counts of played sounds run on. The two measuring helpers step the
 * race themselves, so calling them also moves the karts.
 */
#include "race/developer_options.h"
#include "race/support/race_fixture.h"

namespace kart {
namespace {

using namespace engine;
using support::TestMap;

class SegmentPassTest : public support::RaceFixture {
protected:
    /// A thin wall from edge to edge, which a kart on the starting line meets at `x`.
    static std::vector<Point> slantedWallAt(float x) { return {{x - 320, 640}, {x + 320, 0}}; }

    /// Points a second, over the next frame.
    float measureSpeed()
    {
        // Only movement along x counts, so the value is the true speed just as long as the kart
        // drives straight.
        const float before = placeOf(player()).x;
        step();
        return (placeOf(player()).x - before) / frameTime;
    }

    /// How far the player gets, measured square to a slanted wall, along which it may slide.
    float furthestWithin(float seconds, float dt)
    {
        float furthest = 0;
        for (float elapsed = 0; elapsed < seconds; elapsed += dt) {
            step(1, dt);
            // Points on a slanted wall share one sum of x and y, so sliding along it adds nothing:
            // (600, 320) and (650, 270) both give 920. Taking off the starting y turns the sum
            // into the x where the starting line would be met, which can be compared directly with
            // the wall's position.
            furthest = std::max(furthest, placeOf(player()).x + placeOf(player()).y - startPoint.y);
        }
        return furthest;
    }
};

TEST_F(SegmentPassTest, OpenRoadIsDrivenAt800PointsASecondAcrossTheJoinsOfMaps)
{
    // At 32 points a tile the maps join at 2240, 2880 and 3520, so all three joins lie in the
    // stretch that is measured.
    start({road(70), TestMap(20), TestMap(20), TestMap(60)});
    // The kart needs this run-up to reach full speed. The loop after it ends because each
    // measurement moves the kart by a frame.
    ASSERT_TRUE(driveTo(2000));
    while (placeOf(player()).x < 4000)
        ASSERT_NEAR(measureSpeed(), 800, 0.5) << "at " << placeOf(player()).x;
    EXPECT_EQ(placeOf(player()).y, startPoint.y);
}

TEST_F(SegmentPassTest, AThinWallStopsABoostingKartOnTheLongestFrame)
{
    constexpr float longFrame = 0.04F;
    // The wall is met at every phase of the 96 points that a boosted frame covers.
    for (float wall = 2400; wall < 2496; wall += 12) {
        // Eight positions 12 points apart cover the 96 points, so somewhere among them a frame
        // ends just short of the wall and another well beyond it.
        start({road().line("collision_flip", slantedWallAt(wall))});
        ASSERT_TRUE(driveTo(1900, longFrame));
        ASSERT_TRUE(player()->nitro());
        const float furthest = furthestWithin(2, longFrame);
        EXPECT_LT(furthest, wall) << wall;
        // The lower bound shows that the wall itself stopped the kart, not something far ahead of
        // it.
        EXPECT_GT(furthest, wall - 150) << wall;
    }
    EXPECT_GT(audio.timesPlayed("Sounds/pow.ogg"), 0);
}

TEST_F(SegmentPassTest, AWallStopsOnlyWhomItIsMeantFor)
{
    // A height of 0 disables a wall unless force is set, and a target limits it to the named
    // racer.
    const struct {
        const char* what;
        TestMap::Properties properties;
        bool stops;
    } cases[] = {
        {"plain", {}, true},
        {"switched off", {{"enable", "false"}}, false},
        {"for a rival", {{"target", "turtle"}}, false},
        {"for the player", {{"target", "player"}}, true},
        {"of no height", {{"h", "0"}}, false},
        {"of no height, but forced", {{"h", "0"}, {"force", "true"}}, true},
    };
    for (const auto& wall : cases) {
        start({road().line("collision_flip", slantedWallAt(700), wall.properties)}).input = fullThrottle;
        // Two truth values are compared, so a row fails both when a wall lets the kart through and
        // when a disabled one holds it.
        EXPECT_EQ(furthestWithin(3, frameTime) < 700, wall.stops) << wall.what;
    }
}

TEST_F(SegmentPassTest, RailsAndMapEdgesKeepTheKartIn)
{
    // The two rails face each other: the plain one pushes up from y = 200, the flipped one down
    // from y = 440.
    start(
        {road().line("collision", {{0, 200}, {4800, 200}}).line("collision_flip", {{0, 440}, {4800, 440}})});
    race().input = {1, -1};
    runFor(2);
    EXPECT_NEAR(placeOf(player()).y, 220, 25);
    race().input = {1, 1};
    runFor(2);
    EXPECT_NEAR(placeOf(player()).y, 430, 25);

    // Without rails the edges of the map must hold the kart. The road is 40 tiles long, hence the
    // width of 1280.
    start({road(40)});
    for (const Point input : {Point{-1, -1}, Point{1, 1}}) {
        race().input = input;
        EXPECT_FALSE(runUntil([&] { return !Rect(0, 0, 1280, 640).contains(placeOf(player())); }, 5));
    }
    // The last input pushes towards the upper right, so ending near that corner shows that the
    // kart did press against both edges.
    EXPECT_GT(placeOf(player()).x, 1180);
    EXPECT_GT(placeOf(player()).y, 580);
}

TEST_F(SegmentPassTest, SurfacesChangeTheSpeedOfAKartOnTheGround)
{
    const struct {
        const char* group;
        float least, most;
    } surfaces[] = {{"water", 50, 500}, {"coaltar", 50, 500}, {"speed", 900, 10'000}, {"bridge", 799, 801}};
    // A bridge keeps the usual 800 points a second, so its bounds are tight. It comes last because
    // the check after the loop reads the player of the last race, who must be trembling.
    for (const auto& surface : surfaces) {
        start({road().surface(surface.group, 2400, 2800)});
        ASSERT_TRUE(driveTo(2600));
        const float speed = measureSpeed();
        EXPECT_GT(speed, surface.least) << surface.group;
        EXPECT_LT(speed, surface.most) << surface.group;
    }
    EXPECT_TRUE(player()->isTremble);
}

TEST_F(SegmentPassTest, AJumpClearsWhatLiesOnTheGround)
{
    for (const char* group : {"water", "coaltar", "speed", "needle", "dead_fall"}) {
        start({road().lineAcross(group, 2400)});
        // The jump starts 130 points before the line, and the speed is watched until 200 points
        // behind it. A slowdown, a boost or a death would each leave the narrow range.
        ASSERT_TRUE(driveTo(2270));
        ASSERT_TRUE(player()->jump());
        while (placeOf(player()).x < 2600)
            ASSERT_NEAR(measureSpeed(), 800, 0.5) << group;
    }
}

TEST_F(SegmentPassTest, NeedlesAndDeadlyFallsKillUnlessTheKartIsInvincible)
{
    for (const char* group : {"needle", "dead_fall"}) {
        start({road().surface(group, 600, 800)}).input = fullThrottle;
        ASSERT_TRUE(runUntil([&] { return player()->isDead; })) << group;
        // The kart dies when its front reaches the surface, so its own place is still short of
        // 600.
        EXPECT_NEAR(placeOf(player()).x, 550, 50) << group;

        // The reborn kart is invincible for a while. It has to cross the same surface in that
        // time, and being past 900 shows that it did.
        ASSERT_TRUE(runUntil([&] { return player()->isMuteki(); }));
        EXPECT_FALSE(runUntil([&] { return player()->isDead; }, 3)) << group;
        EXPECT_GT(placeOf(player()).x, 900) << group;
    }
    // One death for each of the two groups, counted over both races.
    EXPECT_EQ(audio.timesPlayed("Sounds/gameover.ogg"), 2);

    isVuderu = true;
    // With isVuderu set no earlier death is needed: the first contact with either line is already
    // survived.
    start({road().lineAcross("needle", 600).lineAcross("dead_fall", 800)}).input = fullThrottle;
    EXPECT_FALSE(runUntil([&] { return player()->isDead; }, 3));
}

TEST_F(SegmentPassTest, AnAuraLiftsTheKartNoHigherThanItsGroupSays)
{
    start({road().surface("aura", 400, 2000).groupProperty("aura", "height", "120")}).input = fullThrottle;
    // The highest point is sampled after every frame, since the final height would not show an
    // overshoot. Being near 120 means the limit was both reached and kept.
    float highest = 0;
    for (int frame = 0; frame < 200; ++frame) {
        step();
        highest = std::max(highest, player()->jumpHeight);
    }
    EXPECT_NEAR(highest, 120, 0.1);
    EXPECT_TRUE(runUntil([&] { return !player()->isAir; }));
}

TEST_F(SegmentPassTest, OnlyRivalsObeyMarks)
{
    start({road()
               .racer("enemy1", {200, 100})
               .route("navi0", {{4000, 100}})
               .lineAcross("action", 1200, {{"name", "jump"}})});
    race().input = fullThrottle;
    const CarNode* turtle = race().racer("turtle");
    // Waiting for either kart to jump ends the wait at once if the player wrongly obeys, and the
    // check on the rival's place then fails.
    ASSERT_TRUE(runUntil([&] { return turtle->isJump || player()->isJump; }));
    EXPECT_NEAR(placeOf(turtle).x, 1150, 50);
    EXPECT_FALSE(runUntil([&] { return player()->isJump; }, 2));
    // The line crosses the whole road at 1200, so the player has passed it without jumping.
    EXPECT_GT(placeOf(player()).x, 1300);
}

TEST_F(SegmentPassTest, EachMarkActsOnARivalButThoseThatTurnItOnlyAtTheirHeight)
{
    const struct {
        const char* mark;
        const char* height;
        // A pointer to a member lets one loop watch a different flag for each row.
        bool CarState::*state;
        bool acts;
    } cases[] = {
        {"nojump", "1", &CarState::isNoJump, true},   {"break", "1", &CarState::isBreak, true},
        {"reverse", "0", &CarState::isReverse, true}, {"reverse", "1", &CarState::isReverse, false},
        {"back", "0", &CarState::isBack, true},       {"back", "1", &CarState::isBack, false},
    };
    for (const auto& test : cases) {
        start(
            {road()
                 .racer("enemy1", {200, 100})
                 .route("navi0", {{4000, 100}})
                 .lineAcross("action", 500, {{"name", test.mark}, {"h", test.height}, {"distance", "100"}})});
        const CarNode* turtle = race().racer("turtle");
        // The rival drives at height 0. Marks for nojump and break act on it even with h set to 1,
        // but reverse and back need a matching h. For the rows that must not act, the wait has to
        // run out.
        EXPECT_EQ(runUntil([&] { return turtle->*test.state; }, 3), test.acts) << test.mark << test.height;
    }
}

TEST_F(SegmentPassTest, TheGoalIsAnnouncedOnceAndOnlyForThePlayer)
{
    start({road().racer("enemy3", {900, 100}).route("navi2", {{4000, 100}}).lineAcross("goal", 1400)});
    ASSERT_TRUE(runUntil([&] { return race().racer("rabbit")->isGoal; }));
    // The rival has crossed the line by now, yet nothing may have been announced.
    EXPECT_EQ(race().goals, 0);

    race().input = fullThrottle;
    // Eight seconds take the player past the goal and to a standstill, so a second announcement
    // would show up in the count.
    runFor(8);
    EXPECT_EQ(race().goals, 1);
    EXPECT_EQ(measureSpeed(), 0);
    // The list holds rivals too, in the order in which they finished.
    EXPECT_EQ(race().getGoalCarAry(), (std::vector<CarNode*>{race().racer("rabbit"), player()}));
}

} // namespace
} // namespace kart
