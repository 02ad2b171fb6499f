/*
 * Runs the rolling balls and map joins of course 9 on small maps built in code. Each test lays out
 * its maps, has startCourse build the race from them, then steps frames with runUntil or driveTo
 * and reads the fields of the player and the balls. Balls are found by their index in the live
 * obstacle list, so an index can mean another ball once one has left.
 */
#include "courses/light_road/course9_1.h"

#include "courses/course_fixture.h"
#include "race/obstacles/iron_ball2.h"

namespace kart {
namespace {

using namespace engine;
using support::TestMap;

class LightRoadTest : public support::CourseFixture<Course9_1> {
protected:
    static TestMap withBall(TestMap map, float x, const std::string& group = "iron")
    {
        return map.thing(group, {x, 200}, "iron_ball.png", {234, 235});
    }

    // The cast is unchecked, so the maps given to startCourse here must place nothing but balls
    // among the obstacles.
    IronBall2* ball(std::size_t index = 0)
    {
        return static_cast<IronBall2*>(course().getObstacleCarAry().at(index));
    }
};

TEST_F(LightRoadTest, ABallLandsInThePlayersWayShakesTheScreenAndThrowsTheKartBack)
{
    // The second ball sits in a group called iron_spare. The list must hold one ball at both
    // starts, so a group whose name merely begins with iron adds none.
    startCourse({withBall(withBall(road(400), 2000), 2500, "iron_spare")});
    for (int race = 0; race < 2; ++race, course().restart()) {
        ASSERT_EQ(course().getObstacleCarAry().size(), 1U);
        course().input = fullThrottle;
        ASSERT_TRUE(runUntil([this] { return course().getShackableNode()->getPosition() != Point{}; }));
        EXPECT_FALSE(ball()->isAir);
        EXPECT_GT(placeOf(ball()).x, placeOf(player()).x);
        EXPECT_TRUE(runUntil([this] { return player()->bounceVelocityX < 0; }, 1));
    }
}

TEST_F(LightRoadTest, ABallIsSolidOnlyOnceSeenAndOnlyWhereItOrTheKartCanBeSeen)
{
    // The innermost call adds its ball first: ball(0) is at 600, ball(1) at 700 and ball(2) at
    // 9000, far ahead of the kart.
    startCourse({withBall(withBall(withBall(road(400), 600), 700), 9000)});
    ASSERT_TRUE(runUntil([this] { return ball(1)->getIsStart(); }, 1));
    EXPECT_TRUE(course().isThroughCollisionCars(ball(0), ball(1)));
    EXPECT_TRUE(course().isThroughCollisionCars(player(), ball(2)));

    for (const bool isBallSeen : {false, true}) {
        for (const bool isKartSeen : {false, true}) {
            ball()->isFramein = isBallSeen;
            player()->isFramein = isKartSeen;
            EXPECT_EQ(course().isThroughCollisionCars(ball(), player()), !isBallSeen && !isKartSeen);
            EXPECT_EQ(course().isThroughCollisionCars(player(), ball()), !isBallSeen && !isKartSeen);
        }
    }
}

TEST_F(LightRoadTest, AKartThrownBackOverAJoinInTheMiddleOfAFrameDoesNotFall)
{
    startCourse({road(40), TestMap()});
    ASSERT_TRUE(driveTo(1400));
    // The shared scheduler runs where a ball strikes: after the cars' maps have been looked up.
    auto* blow = make<Node>();
    course().addChild(blow);
    blow->setScheduler(course().getSharedScheduler());
    blow->scheduleOnce(
        "blow",
        [this](float) {
            // Thrown from just past 1400 to about 1150, the kart crosses back over the join at
            // 1280 within a single frame.
            moveBy(player()->carShadow, {-250, 0});
        },
        0);
    // This wait proves that the throw took place; without it the check for a fall could pass on a
    // kart that was never moved.
    ASSERT_TRUE(runUntil([this] { return placeOf(player()).x < 1280; }, 1));
    EXPECT_FALSE(runUntil([this] { return player()->isDead; }, 1));
}

TEST_F(LightRoadTest, AStopMapCallsOffTheBallsSeenSoFarAndNoOthers)
{
    startCourse(
        {withBall(road(40), 900), TestMap(80).property("stopIron", "true"), withBall(TestMap(), 3000)});
    // Held by pointer because the ball moves from index 1 to index 0 when the first one leaves the
    // list.
    const IronBall2* unseen = ball(1);
    // At 800 the player is still on the first map, which lacks the stopIron property, so applying
    // the rule must change nothing.
    ASSERT_TRUE(driveTo(800));
    course().applyStopRule();
    EXPECT_FALSE(ball()->isStopIron);

    ASSERT_TRUE(driveTo(1400));
    course().applyStopRule();
    ASSERT_TRUE(runUntil([this] { return course().getObstacleCarAry().size() == 1; }, 4));
    EXPECT_EQ(ball(), unseen);
    EXPECT_FALSE(unseen->isStopIron);
}

} // namespace
} // namespace kart
