/*
 * Tests the cones, trees and vehicles of the city course by driving into them, jumping them or
 * waiting for them. Cones and trees are tiles in the cell ahead, while a vehicle is built from a
 * map group that holds its body and the points of its route. Several tests restart the course or
 * build a second one, to show that obstacles return to their places and that nothing is built for
 * unknown groups.
 */
#include "courses/city/course3_1.h"

#include "courses/city/city_tiles.h"
#include "courses/course_fixture.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture_cache.h"
#include "race/obstacles/road_vehicles.h"
#include "race/world/map_chain.h"
#include "race/world/tile_helpers.h"

namespace kart {
namespace {

using namespace engine;
using support::TestMap;

class CityTest : public support::CourseFixture<Course3_1> {
protected:
    /// The middle of a cell that lies in the player's way.
    static constexpr Point ahead{1616, 304};
    static constexpr Size vehicleSize{300, 190};

    static TestMap withVehicle(TestMap map, const std::string& group, Point corner)
    {
        return map.thing(group, corner, "bus.png", vehicleSize, 0, {{"name", "body"}});
    }

    Sprite* coneAhead()
    {
        // Looks in the layer by the cone's original cell, which still finds the sprite after it
        // has flown off.
        const CourseMap* map = course().getMapChain().getFirstMap();
        return tileAtIfInside(map->layerForId(coneLayerId), tileCoordForPosition(map, ahead), false);
    }

    // Needs at least one vehicle on the course, as it takes the first.
    Obstacle* vehicle() { return course().getObstacleCarAry().front(); }

    bool driveUntilSlowed()
    {
        course().input = fullThrottle;
        return runUntil([this] { return player()->stressTime > 0; }, 5);
    }
};

TEST_F(CityTest, AConeSlowsAKartAndFliesAheadUnlessItIsJumped)
{
    startCourse({road().tile("cone", ahead)});
    const Point standing = coneAhead()->getPosition();
    ASSERT_TRUE(driveUntilSlowed());
    ASSERT_TRUE(runUntil([this] { return !coneAhead()->isVisible(); }, 1));
    EXPECT_GT(coneAhead()->getPositionX(), standing.x + 80);
    EXPECT_EQ(audio.timesPlayed("Sounds/obstacle.ogg"), 1);

    course().restart();
    EXPECT_EQ(coneAhead()->getPosition(), standing);
    // Takes off 110 points short of the cone, so that the kart is in the air above it.
    ASSERT_TRUE(driveTo(ahead.x - 110));
    ASSERT_TRUE(player()->jump());
    EXPECT_FALSE(driveUntilSlowed());
    EXPECT_TRUE(coneAhead()->isVisible());
}

TEST_F(CityTest, ATreeThrowsAKartBackAndShieldsAConeInItsCell)
{
    // Both tiles share a cell, and the cone must stay visible although the kart hits that cell.
    startCourse({road().tile("tree", ahead).tile("cone", ahead)});
    ASSERT_TRUE(driveUntilSlowed());
    EXPECT_LT(player()->bounceVelocityX, 0);
    ASSERT_TRUE(driveTo(2400));
    EXPECT_TRUE(coneAhead()->isVisible());
}

TEST_F(CityTest, AVehicleFollowsItsRouteAcrossMapsToAStopLineThatKartsIgnore)
{
    // The points are out of order, and the last is on the second map.
    const std::string group = "obstacle_bus";
    const TestMap first =
        withVehicle(road(50), group, {500, 400}).box(group, {1300, 100, 0, 0}).box(group, {800, 400, 0, 0});
    // The first map is 50 columns of 32 points, or 1600 long, so the stop line at 600 on the
    // second map lies at 2200. The last point, at 3100, is beyond it.
    startCourse({first, TestMap(60).box(group, {1500, 100, 0, 0}).lineAcross("break", 600)});

    for (int race = 0; race < 2; ++race, course().restart()) {
        // In the second race this clears the throttle that driveTo left on.
        course().input = {};
        ASSERT_EQ(course().getObstacleCarAry().size(), 1U);
        ASSERT_TRUE(runUntil([this] { return placeOf(vehicle()).x > 900; }));
        // The centre starts at 495 and stays near it on the way to the point at 800. Going
        // straight for the point at 1300 would have brought it down to about 401 by now.
        EXPECT_GT(placeOf(vehicle()).y, 480);

        ASSERT_TRUE(runUntil([this] { return vehicle()->isStop && vehicle()->speedLowPassed == 0; }));
        EXPECT_NEAR(placeOf(vehicle()).x, 2200, 200);
        EXPECT_NEAR(placeOf(vehicle()).y, 116 + vehicleSize.height / 2, 24);

        // Takes the player across the line at 2200 that holds the bus.
        ASSERT_TRUE(driveTo(2800));
        EXPECT_FALSE(player()->isStop);
    }
}

TEST_F(CityTest, ATruckStopsAKartThatRunsIntoIt)
{
    startCourse({withVehicle(road(), "obstacle_truck", {1600, 280})});
    EXPECT_TRUE(dynamic_cast<Truck*>(vehicle()));
    course().input = fullThrottle;
    ASSERT_TRUE(runUntil([this] { return player()->isBounce; }));
    EXPECT_LT(player()->bounceVelocityX, 0);
}

TEST_F(CityTest, AGroupThatIsNeitherBusNorTruckBuildsNothing)
{
    // A batch is found by the id of its texture, which serves as its tag.
    const auto batch = [this] {
        return course().getScalableNode()->getChildByTag(
            static_cast<int>(TextureCache::get().load("bus.png")->getId()));
    };
    const TestMap tram =
        withVehicle(road(), "obstacle_tram", {900, 400}).box("obstacle_tram", {2000, 400, 0, 0});
    // The tram uses the same picture as the bus, so any sprite of it would raise the count in that
    // batch.
    startCourse({withVehicle(TestMap(), "obstacle_bus", {500, 100}), tram});
    ASSERT_EQ(course().getObstacleCarAry().size(), 1U);
    EXPECT_EQ(batch()->getChildren().size(), 3U) << "the bus's body and its two shadows";

    startCourse({tram});
    EXPECT_TRUE(course().getObstacleCarAry().empty());
    EXPECT_FALSE(batch());
}

} // namespace
} // namespace kart
