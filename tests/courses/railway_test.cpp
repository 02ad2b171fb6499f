/*
 * Checks rails, trains and rocks of course 5 on maps built in code. Helpers add locomotives and
 * wagons to named groups, and startCourse turns those objects into the obstacle list, whose order
 * the tests rely on when they look obstacles up by index. Some tests then drive or wait for a
 * crash, while others put pairs of cars straight to the course's collision rules.
 */
#include "courses/railway/course5_1.h"

#include "courses/course_fixture.h"
#include "race/obstacles/sl_normal.h"
#include "race/obstacles/sl_tender.h"

namespace kart {
namespace {

using namespace engine;
using support::TestMap;

class RailwayTest : public support::CourseFixture<Course5_1> {
protected:
    /// The bottom of a train that is in the player's way, and of one that is well beside it.
    static constexpr float playersTrack = 280;
    static constexpr float farTrack = 480;

    static TestMap yard() { return TestMap(400, 30).racer("player", startPoint); }

    static void addLocomotive(TestMap& map, const std::string& group, Point corner)
    {
        map.thing(group, corner, "sl_outbound_0.png", {393, 314}, 0, {{"name", "sl"}});
    }

    static void addWagon(TestMap& map, const std::string& group, Point corner, const char* name = "tender")
    {
        map.thing(group, corner, "sl_tender_0.png", {212, 218}, 0, {{"name", name}});
    }

    // Gives null when the obstacle at that index is of another class, which the tests use to tell
    // one kind of train from another. The index itself must be within the list.
    template <class Kind>
    Kind* obstacle(std::size_t index)
    {
        return dynamic_cast<Kind*>(course().getObstacleCarAry().at(index));
    }
};

TEST_F(RailwayTest, RailsShakeAKartOnTheGroundAndDoNotStopIt)
{
    startCourse({road().surface("rail", 1000, 2400)});
    ASSERT_TRUE(driveTo(800));
    EXPECT_FALSE(player()->isTremble);
    ASSERT_TRUE(driveTo(1200));
    EXPECT_TRUE(player()->isTremble);

    // The jump starts while the kart is over the rails, so at 1300 it is still above them but off
    // the ground, where they must not shake it.
    ASSERT_TRUE(player()->jump());
    ASSERT_TRUE(driveTo(1300));
    EXPECT_FALSE(player()->isTremble);
    ASSERT_TRUE(driveTo(2600));
    EXPECT_FALSE(player()->isTremble);
}

TEST_F(RailwayTest, TendersAreCoupledToTheFirstLocomotiveBeforeThemInTheirGroupAtEveryStart)
{
    // Eight objects go in and six come out: the caboose and the locomotive in group rock3 make no
    // obstacle. Group sl2 fills indices 0 to 3 and group sl1 fills 4 and 5, in the order added
    // here.
    TestMap map = yard();
    addWagon(map, "sl2", {5000, farTrack});
    addLocomotive(map, "sl2", {6000, farTrack});
    addLocomotive(map, "sl2", {7000, farTrack});
    addWagon(map, "sl2", {5700, farTrack});
    addWagon(map, "sl2", {5400, farTrack}, "caboose");
    addLocomotive(map, "sl1", {9000, farTrack});
    addWagon(map, "sl1", {9400, farTrack});
    addLocomotive(map, "rock3", {8000, farTrack});
    startCourse({map});

    for (int start = 0; start < 2; ++start, course().restart()) {
        ASSERT_EQ(course().getObstacleCarAry().size(), 6U);
        // This tender was added before any locomotive of its group, so it has nothing to be
        // coupled to.
        EXPECT_EQ(obstacle<SLTender>(0)->parentSL, nullptr);
        ASSERT_TRUE(obstacle<SLFlip>(1));
        // The tender at index 3 follows two locomotives, at 1 and 2, and belongs to the first of
        // them, not to the one added last.
        EXPECT_EQ(obstacle<SLTender>(3)->parentSL, obstacle<SL>(1));
        EXPECT_FALSE(obstacle<SLFlip>(4));
        EXPECT_EQ(obstacle<SLTender>(5)->parentSL, obstacle<SLNormal>(4));
    }
}

TEST_F(RailwayTest, AnOncomingTrainThrowsAKartOffItsTrack)
{
    TestMap map = yard();
    addLocomotive(map, "sl1", {3000, playersTrack});
    startCourse({map});

    course().input = fullThrottle;
    ASSERT_TRUE(runUntil([this] { return player()->isBounce; }));
    EXPECT_LT(player()->bounceVelocityY, -500);
    // A thing is placed by its corner and 157 is half the picture's height of 314, so this shows
    // that the crash has not pushed the train off its track.
    EXPECT_EQ(placeOf(obstacle<SL>(0)).y, playersTrack + 157);
}

TEST_F(RailwayTest, RocksAndTendersPassThroughEachOtherAndATrainLooksOutOnlyForStandingRocks)
{
    TestMap map = yard();
    addLocomotive(map, "sl1", {3000, farTrack});
    addWagon(map, "sl1", {3400, farTrack});
    addWagon(map, "sl1", {3650, farTrack});
    map.thing("rock1", {2000, farTrack}, "boulder.png", {220, 200});
    map.thing("rock2", {2500, farTrack}, "falling_rock.png", {220, 256});
    startCourse({map});
    CarNode* train = obstacle<SLNormal>(0);
    CarNode* tender = obstacle<SLTender>(1);
    CarNode* otherTender = obstacle<SLTender>(2);
    CarNode* rock = obstacle<Rock>(3);
    CarNode* fallingRock = obstacle<Rock>(4);
    CarNode* kart = player();

    // The order within a pair matters, as the first car is the one that asks: a train passes
    // through the kart, yet the kart does not pass through the train.
    const struct {
        CarNode* first;
        CarNode* second;
        bool passes;
    } pairs[] = {
        {rock, fallingRock, true},   {fallingRock, tender, true}, {tender, rock, true},
        {tender, otherTender, true}, {train, kart, true},         {tender, kart, true},
        {train, fallingRock, true},  {train, rock, false},        {kart, train, false},
        {kart, tender, false},       {rock, kart, false},         {kart, fallingRock, false},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.first->getName() + " and " + pair.second->getName());
        EXPECT_EQ(course().isThroughCollisionCars(pair.first, pair.second), pair.passes);
    }
}

TEST_F(RailwayTest, ALocomotiveSmashesAStandingRockButNotAFallingOne)
{
    TestMap map = yard();
    addLocomotive(map, "sl1", {1000, farTrack});
    map.thing("rock1", {700, farTrack}, "boulder.png", {220, 200});
    map.thing("rock2", {11000, farTrack}, "falling_rock.png", {220, 256});
    startCourse({map});
    // Keeps the smashed rock alive for the checks below, even once the race has let go of it.
    const Ref<Rock> standing = obstacle<Rock>(1);
    // The falling rock is 10000 away from the locomotive, so the collision is put to the course
    // directly instead of waiting for them to meet.
    EXPECT_FALSE(course().onCollideCarAndCar(obstacle<SL>(0), obstacle<Rock>(2)));

    // The locomotive starts at 1000 and runs towards lower x, so it reaches the rock at 700 soon
    // after the start.
    ASSERT_TRUE(runUntil([&] { return standing->isDust; }, 5));
    EXPECT_FALSE(standing->isCollidable);
    EXPECT_TRUE(showsPieces("falling_rock_1.png"));
    // The pieces change to a second picture and are then removed, each within 0.2 seconds, leaving
    // the batch empty.
    EXPECT_TRUE(runUntil([this] { return showsPieces("falling_rock_2.png"); }, 0.2F));
    EXPECT_TRUE(
        runUntil([this] { return course().getObstacleAndItemsBatch()->getChildren().empty(); }, 0.2F));
}

} // namespace
} // namespace kart
