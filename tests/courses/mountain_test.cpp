/*
 * Checks how standing and hanging rocks treat a kart on course 7, and how a rival frees itself.
 * The tests add rocks or a racer to a plain road, start the course and step frames until a field
 * of the rock or kart changes. Rocks are read from the race's live list, so a test that outlasts
 * its rock holds its own reference.
 */
#include "courses/mountain/course7_1.h"

#include "courses/course_fixture.h"
#include "race/obstacles/rock2.h"

#include <cmath>
#include <set>

namespace kart {
namespace {

using namespace engine;
using support::TestMap;

class MountainTest : public support::CourseFixture<Course7_1> {
protected:
    static TestMap withHangingRock(TestMap map, float x)
    {
        return map.thing("rock2", {x, 250}, "falling_rock.png", {220, 256});
    }

    Obstacle* firstRock() { return course().getObstacleCarAry().front(); }
};

TEST_F(MountainTest, AStandingRockStopsAKartAndIsBackAfterARetry)
{
    startCourse({road().thing("rock1", {1500, 270}, "boulder.png", {220, 200})});
    for (int start = 0; start < 2; ++start, course().restart()) {
        course().input = fullThrottle;
        ASSERT_TRUE(runUntil([this] { return player()->isBounce; }, 5));
        EXPECT_LT(player()->bounceVelocityX, 0);
        // The rock is cleared away so that the kart can reach 2000. The second pass bounces only
        // if restart has put the rock back.
        static_cast<Rock*>(firstRock())->destroy();
        ASSERT_TRUE(driveTo(2000));
    }
}

TEST_F(MountainTest, ARockLetsGoFromFurtherOffThanOnTheRailwayAndBurstsOnTheKart)
{
    startCourse({withHangingRock(road(), 1300)});
    // The counted reference keeps the rock readable after it has burst, whatever the obstacle list
    // does with it.
    const Ref<Obstacle> rock = firstRock();
    ASSERT_TRUE(driveTo(placeOf(rock).x - 1130));
    EXPECT_GE(rock->jumpHeight, 2800);
    ASSERT_TRUE(driveTo(placeOf(rock).x - 1100));
    EXPECT_LT(rock->jumpHeight, 2800);

    // The kart is placed right under the falling rock and held still, so that the rock comes down
    // on it.
    player()->reset({placeOf(rock).x, startPoint.y});
    player()->isStop = true;
    EXPECT_TRUE(runUntil([this] { return player()->isBounce; }, 2));
    ASSERT_TRUE(runUntil([&] { return rock->isDust; }, 1));
    EXPECT_TRUE(showsPieces("rock_1.png"));
}

TEST_F(MountainTest, RocksHangAtTwoHeightsAndPassThroughStandingOnes)
{
    TestMap map = road().thing("rock1", {3000, 270}, "boulder.png", {220, 200});
    // Many rocks are hung so that both heights turn up. If each took either height at even odds,
    // thirty would all agree about once in 500 million starts.
    for (int count = 0; count < 30; ++count)
        map = withHangingRock(map, 3000);
    startCourse({map});

    std::set<float> heights;
    for (const Obstacle* rock : course().getObstacleCarAry()) {
        heights.insert(std::round(rock->jumpHeight));
        EXPECT_TRUE(course().isThroughCollisionCars(rock, firstRock()));
    }
    // The 0 comes from the standing rock.
    EXPECT_EQ(heights, (std::set<float>{0, 2800, 2900}));
}

TEST_F(MountainTest, ARivalThatIsStuckTurnsBack)
{
    TestMap map = road().racer("enemy1", {200, 200}).route("navi0", {{400, 200}, {800, 200}, {3000, 200}});
    // The slanted line crosses y 200 at x 1200, so a rival on its route meets the action line at
    // 1160 just before it.
    map.line("collision_flip", {{1000, 400}, {1400, 0}}, {{"h", "9"}});
    startCourse({map.lineAcross("action", 1160, {{"name", "reverse"}, {"h", "0"}})});
    const CarNode* turtle = course().racer("turtle");
    EXPECT_TRUE(runUntil([&] { return turtle->isDotProductFlip; }, 30));
}

} // namespace
} // namespace kart
