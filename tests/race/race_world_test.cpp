#include "race/race_world.h"

#include "race/developer_options.h"
#include "race/obstacles/obstacle.h"
#include "race/support/race_fixture.h"
#include "race/world/course_map.h"

#include <gmock/gmock.h>

namespace kart {
namespace {

using namespace engine;
using support::TestMap;
using testing::ElementsAre;

class RaceWorldTest : public support::RaceFixture {
protected:
    static TestMap fullGrid()
    {
        return road()
            .racer("enemy3", {200, 500})
            .racer("enemy1", {200, 100})
            .racer("enemy2", {200, 200})
            .route("navi0", {{4000, 100}})
            .route("navi1", {{4000, 200}})
            .route("navi2", {{4000, 500}});
    }
};

TEST_F(RaceWorldTest, TheGridIsThatOfTheLastMapThatHasOne)
{
    start({road(20), fullGrid().racer("marshal", {300, 300}), TestMap(20)});
    std::vector<std::string> names;
    for (const CarNode* car : race().getCarAry()) {
        names.push_back(car->getName());
        EXPECT_EQ(placeOf(car).x, 639 + 200);
        EXPECT_EQ(car->isAutoDrive, car != player());
        EXPECT_EQ(car->currentMapAry.at(0)->getIndex(), 1U);
        EXPECT_LT(car->carShadow->getVertexZ(), 0);
    }
    EXPECT_THAT(names, ElementsAre("player", "rabbit", "turtle", "gorilla"));
    EXPECT_EQ(race().getCameraTarget(), player());
}

TEST_F(RaceWorldTest, ACarOnNoMapIsSettledAllTheSameAndThenFalls)
{
    start({road().racer("enemy1", {200, 2000})});
    EXPECT_TRUE(race().racer("turtle")->currentMapAry.empty());
    step();
    EXPECT_TRUE(race().racer("turtle")->isFallFromMap);
}

TEST_F(RaceWorldTest, AnObstacleOnTheGoalLineIsNoFinisher)
{
    // The fourth obstacle has the rabbit's type.
    TestMap map = road().lineAcross("goal", 1000);
    for (const float y : {0.0F, 150.0F, 400.0F, 550.0F})
        map.thing("obstacle", {800, y});
    start({map});
    for (Obstacle* obstacle : race().getObstacleCarAry())
        obstacle->carShadow->setPositionX(1000);
    step(3);
    EXPECT_EQ(race().getObstacleCarAry().at(3)->carNodeType, CarType::Rabbit);
    EXPECT_TRUE(race().getObstacleCarAry().at(3)->isGoal);
    EXPECT_TRUE(race().getGoalCarAry().empty());
}

TEST_F(RaceWorldTest, ASpentObstacleLeavesInTheSameFrameAndIsBackAfterARetry)
{
    start({road().thing("obstacle", {800, 64}).thing("obstacle", {1000, 64})});
    const Ref<Obstacle> spent = race().getObstacleCarAry().at(0);
    spent->dust();
    step();
    EXPECT_EQ(race().getCarAry().size(), 2U);
    EXPECT_EQ(race().getObstacleCarAry().size(), 1U);
    EXPECT_FALSE(spent->isRunning() || spent->carSprite->isRunning());

    race().restart();
    EXPECT_EQ(race().getObstacleCarAry().at(1)->carNodeType, 6U);
}

TEST_F(RaceWorldTest, FollowingARivalAsksForARetryAtItsGoal)
{
    cameraTarget = 3;
    start({fullGrid().lineAcross("goal", 600)});
    ASSERT_EQ(race().getCameraTarget(), race().racer("gorilla"));
    ASSERT_TRUE(runUntil([&] { return race().retries > 0; }));
    EXPECT_TRUE(race().racer("gorilla")->isGoal);
}

TEST_F(RaceWorldTest, RetriesLeaveNothingBehind)
{
    start({fullGrid().thing("obstacle", {800, 400}).thing("object", {0, 0}).tile("barrela", {500, 330})});
    const auto raceAndCount = [&] {
        driveTo(900);
        runFor(1);
        race().restart();
        step(2);
        return Object::liveCount();
    };
    const std::size_t afterFirst = raceAndCount();
    raceAndCount();
    EXPECT_EQ(raceAndCount(), afterFirst);
}

TEST_F(RaceWorldTest, LeavingEndsTheInstanceAndEveryCooldown)
{
    const auto leaveDuringCooldown = [&] {
        Ref<support::TestRace> course = make<support::TestRace>();
        course->mapNames = save({road().line("collision_flip", {{400, 640}, {1040, 0}})});
        show(course.get())->input = fullThrottle;
        EXPECT_EQ(RaceWorld::getInstance(), course.get());

        const auto& touched = course->getPlayer()->collideSegments;
        EXPECT_TRUE(
            runUntil([&] { return !touched.empty() && touched[0]->getDtAfterCollideWithPlayer() > 0; }));
        Ref<SegmentInfo> wall = touched.at(0);
        course->removeFromParent();
        EXPECT_EQ(RaceWorld::getInstance(), nullptr);
        EXPECT_EQ(wall->getReferenceCount(), 1U) << "a race that has left holds no segment";
        wall = nullptr;
        course = nullptr;
        runFor(0.5F);
        return Object::liveCount();
    };
    // The first race also fills the caches.
    const std::size_t afterFirst = leaveDuringCooldown();
    EXPECT_EQ(leaveDuringCooldown(), afterFirst);
}

} // namespace
} // namespace kart
