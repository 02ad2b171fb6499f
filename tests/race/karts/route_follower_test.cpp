/*
 * Checks how a rival follows the route points of the maps, and what it does when it is stuck, is
 * sent backwards or runs out of points. Each test lays out a map with a rival and usually a route,
 * starts the race and waits for positions or flags of the rival. Turning back depends on the
 * course, so the tests that expect it start a race that allows it. Positions are those of the
 * whole course, while the points of a map count from that map's own edge.
 */
#include "race/developer_options.h"
#include "race/karts/rivals.h"
#include "race/support/race_fixture.h"
#include "race/world/navi_point.h"

#include <cmath>

namespace kart {
namespace {

using namespace engine;
using support::TestMap;

struct RaceWithRecovery : support::TestRace {
    // The plain test race does not let stuck rivals turn back, which the test with the forbidding
    // course relies on.
    bool isInterVeneEnable() const override { return true; }
};

class RouteFollowerTest : public support::RaceFixture {
protected:
    static constexpr Point grid{400, 150};

    RouteFollowerTest() { cameraTarget = 2; }
    // The level outlives the test that changes it, so it is put back here, even when an assertion
    // ends that test early.
    ~RouteFollowerTest() override { gameLevel = normalGameLevel; }

    static TestMap withTurtle(int columns = 150) { return road(columns).racer("enemy1", grid); }
    CarNode* turtle() { return race().racer("turtle"); }

    /// The route leads into a wall that is too high to jump, with a mark at its foot that says so.
    static TestMap withTrap()
    {
        // Wall and mark run slantwise: in the rival's lane at y 150 the wall stands at x 1990 and
        // the mark at 1960, between the route points 1500 and 2400.
        return withTurtle()
            .line("collision_flip", {{1500, 640}, {2140, 0}}, {{"h", "20"}})
            .line("action", {{1470, 640}, {2110, 0}}, {{"name", "reverse"}})
            .route("navi0", {{600, 150}, {900, 150}, {1200, 150}, {1500, 150}, {2400, 150}, {3000, 150}});
    }
};

TEST_F(RouteFollowerTest, ARivalWeavesAlongItsRouteAcrossAChainAndStopsAtItsEnd)
{
    // Each map is 1600 wide, so 700 on the second map is 2300 on the course. Its points are listed
    // back to front and still have to be met by rising x.
    start({withTurtle(50).route("navi0", {{700, 150}, {1500, 380}}),
           TestMap(50).route("navi0", {{1500, 380}, {700, 200}}), TestMap(100).route("navi0", {{700, 300}})});

    for (const Point point : {Point{1500, 380}, Point{2300, 200}, Point{3100, 380}, Point{3900, 300}}) {
        ASSERT_TRUE(runUntil([&] { return placeOf(turtle()).x >= point.x; }));
        EXPECT_NEAR(placeOf(turtle()).y, point.y, 50) << "at " << point.x;
    }
    EXPECT_TRUE(runUntil([&] { return turtle()->speedLowPassed == 0; }));
}

TEST_F(RouteFollowerTest, PointsOfAnotherHeightAreSkipped)
{
    start({withTurtle().box("navi0", {1200, 500, 32, 32}, {{"h", "2"}}).route("navi0", {{2000, 150}})});
    ASSERT_TRUE(runUntil([&] { return placeOf(turtle()).x >= 1200; }));
    EXPECT_NEAR(placeOf(turtle()).y, grid.y, 5);
}

TEST_F(RouteFollowerTest, AStuckRivalTurnsBackTakesARunUpAndGoesOnWhenTheWayIsClear)
{
    start({withTrap()}, make<RaceWithRecovery>());
    ASSERT_TRUE(runUntil([&] { return placeOf(turtle()).x > 1800; }));
    ASSERT_TRUE(runUntil([&] { return turtle()->isDotProductFlip; }, 8));

    // The first point that is 200 or more behind is at 1500, and it aims for the one before.
    ASSERT_TRUE(runUntil([&] { return !turtle()->isDotProductFlip; }));
    EXPECT_LT(placeOf(turtle()).x, 1220);

    // Opens the wall for this rival alone, so that its second run can succeed.
    turtle()->collisionCheckFlags &= ~CollisionPass::Segments;
    EXPECT_TRUE(runUntil([&] { return turtle()->isRetryFromInvene; }));
    EXPECT_TRUE(runUntil([&] { return placeOf(turtle()).x > 2900; }));
    EXPECT_FALSE(turtle()->isRetryFromInvene);
}

TEST_F(RouteFollowerTest, ARivalThatOnlyCrawlsTurnsBackAfterFiveSeconds)
{
    start({withTurtle().route("navi0", {{4000, 150}})}, make<RaceWithRecovery>());
    turtle()->powerStatic.speed = -1;
    // The two waits enclose the five seconds: nothing by 4.9, and the turn by 5.1.
    EXPECT_FALSE(runUntil([&] { return turtle()->isDotProductFlip; }, 4.9F));
    EXPECT_TRUE(runUntil([&] { return turtle()->isDotProductFlip; }, 0.2F));
}

TEST_F(RouteFollowerTest, WhereTheCourseForbidsItAStuckRivalNeverTurnsBack)
{
    start({withTrap()});
    EXPECT_FALSE(runUntil([&] { return turtle()->isDotProductFlip; }, 20));
    // The wall meets the lower edge of the road at 2140, so the rival is still in front of it.
    EXPECT_LT(placeOf(turtle()).x, 2140);
}

TEST_F(RouteFollowerTest, BackingNeedsNoRoutePoint)
{
    const struct {
        const char* what;
        TestMap map;
        bool isRouteEmptied = false;
    } cases[] = {{"no route", withTurtle()},
                 {"empty route", withTurtle(), true},
                 {"past the last point", withTurtle().route("navi0", {{100, 150}})}};
    for (const auto& row : cases) {
        start({row.map});
        if (row.isRouteEmptied)
            turtle()->setNaviPoints({});
        step(3);
        turtle()->back(50);
        EXPECT_TRUE(runUntil([&] { return !turtle()->isBack; })) << row.what;
        EXPECT_NEAR(placeOf(turtle()).x, grid.x - 50, 8) << row.what;
    }
}

TEST_F(RouteFollowerTest, EachRivalReachesTheTopSpeedOfTheGameLevel)
{
    const struct {
        // Level 7 has no speeds of its own and must give the same ones as level 2.
        int level;
        float turtle, gorilla, rabbit;
    } cases[] = {{1, 600, 800, 820}, {2, 740, 784, 780}, {3, 800, 840, 840}, {7, 740, 784, 780}};
    for (const auto& row : cases) {
        gameLevel = row.level;
        start({withTurtle(400)
                   .racer("enemy2", {400, 350})
                   .racer("enemy3", {400, 550})
                   .route("navi0", {{12'000, 150}})
                   .route("navi1", {{12'000, 350}})
                   .route("navi2", {{12'000, 550}})});
        // Even at 840 a rival covers just 7560 in this time, so the route point at 12,000 is still
        // ahead and nobody has begun to stop.
        runFor(9);
        EXPECT_NEAR(turtle()->speedLowPassed * 60, row.turtle, 0.1) << row.level;
        EXPECT_NEAR(race().racer("gorilla")->speedLowPassed * 60, row.gorilla, 0.1) << row.level;
        EXPECT_NEAR(race().racer("rabbit")->speedLowPassed * 60, row.rabbit, 0.1) << row.level;
    }
}

} // namespace
} // namespace kart
