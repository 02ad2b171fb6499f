/*
 * Checks the sparks, magnets, fans, wind and windows of course 8. The path of a spark is tested by
 * itself as plain geometry; the rest is placed on maps built in code, started as a course and
 * stepped for a set time or until something changes. Many tests retry and look again, because
 * sprites that outlive a restart must neither double nor lose their state.
 */
#include "courses/space_station/course8_1.h"

#include "courses/course_fixture.h"
#include "courses/course_sprites.h"
#include "courses/space_station/electric_line.h"
#include "courses/space_station/fan.h"
#include "engine/tilemap/tile_layer.h"

namespace kart {
namespace {

using namespace engine;
using support::spritesOf;
using support::TestMap;

TEST(SparkWalk, RunsToAndFroAlongItsLineAndStaysPutOnOneWithoutLength)
{
    const std::vector<Point> corner{{0, 0}, {100, 0}, {100, 50}};
    // The start share is a part of the line's length and the way is the distance run from there.
    // The corner is 150 long, so a full trip to and fro is 300. From share 0.5 the spark is at 75
    // and 5 more makes 80. From the end, 150 + 70 = 220 lies on the way back, at 300 - 220 = 80. A
    // way of 1190 leaves 290 after three round trips, which is 10 from the start.
    const struct {
        const char* what;
        std::vector<Point> line;
        float startShare, way;
        Point expected;
    } cases[] = {
        {"round a corner", corner, 0, 120, {100, 20}},
        {"from its start share", corner, 0.5F, 5, {80, 0}},
        {"back from the end", corner, 1, 70, {80, 0}},
        {"many times to and fro", corner, 0, 3 * 300 + 290, {10, 0}},
        {"forward again", corner, 1, 160, {10, 0}},
        {"over a doubled corner", {{0, 0}, {0, 10}, {0, 10}, {0, 30}}, 0, 25, {0, 25}},
        {"one point", {{7, 8}}, 0.5F, 10, {7, 8}},
        {"points that coincide", {{7, 8}, {7, 8}, {7, 8}}, 0.5F, 10, {7, 8}},
    };
    for (const auto& [what, line, startShare, way, expected] : cases) {
        SparkWalk walk(line, startShare);
        EXPECT_LT(distance(walk.getNextPoint(way), expected), 0.01F) << what;
    }
}

class SpaceStationTest : public support::CourseFixture<Course8_1> {
protected:
    /// A spark that hardly moves, in the way of whoever drives at `y`.
    static TestMap withSparkAt(TestMap map, float x, float y)
    {
        return map.line("electric", {{x, y}, {x + 10, y}}, {{"speed", "0.1"}});
    }
};

TEST_F(SpaceStationTest, ASparkCrashesThePlayerUnlessItIsJumped)
{
    startCourse({withSparkAt(road(), 2400, startPoint.y)});
    course().input = fullThrottle;
    ASSERT_TRUE(runUntil([this] { return player()->isDead; }, 8));
    EXPECT_NEAR(placeOf(player()).x, 2400, 60);

    course().restart();
    // The jump begins 100 before the spark, and the second that follows must pass without a crash.
    ASSERT_TRUE(driveTo(2300));
    ASSERT_TRUE(player()->jump());
    EXPECT_FALSE(runUntil([this] { return player()->isDead; }, 1));
}

TEST_F(SpaceStationTest, ARivalJumpsASparkByItself)
{
    TestMap map = road().racer("enemy1", {300, 150}).route("navi0", {{4000, 134}});
    startCourse({withSparkAt(map, 700, 150)});
    const CarNode* turtle = course().racer("turtle");
    ASSERT_TRUE(runUntil([&] { return turtle->isJump; }, 4));
    EXPECT_NEAR(placeOf(turtle).x, 700, 60);
    EXPECT_FALSE(turtle->isDead);
}

TEST_F(SpaceStationTest, ASparkKeepsItsPaceThroughARetryAndAnEmptyLineIsSkipped)
{
    // The line is 3000 long. The box in the same group has no points to run along, so it must not
    // become a second spark.
    startCourse({road().line("electric", {{1000, 100}, {4000, 100}}).box("electric", {500, 100, 10, 10})});
    ASSERT_EQ(spritesOf<ElectricLine>(course()).size(), 1U);
    const ElectricLine* line = spritesOf<ElectricLine>(course()).front();
    runFor(1);
    EXPECT_NEAR(line->getSparkPosition().x, 1750, 30);

    course().restart();
    runFor(1);
    EXPECT_EQ(spritesOf<ElectricLine>(course()).size(), 1U);
    // The spark covers 750 in a second. It reads 2500 after the retry, not 1750 again, so restart
    // leaves it where it was and it runs on.
    EXPECT_NEAR(line->getSparkPosition().x, 2500, 60);
}

TEST_F(SpaceStationTest, AMagnetDragsEveryCarButOnlyWhileThePlayerIsNear)
{
    // Zoomed out, the reach on the screen spans twice as much of the course.
    for (const auto& [x, zoom, pulls] :
         {std::tuple{400.0F, 1.0F, true}, {900.0F, 1.0F, false}, {900.0F, 0.5F, true}}) {
        // The rival starts 700 beyond the magnet in each case, so whether it is dragged depends on
        // the player's distance and not on its own.
        TestMap map = road().racer("enemy1", {x + 700, 100});
        startCourse({map.thing("object_magnet", {x, 480}, "magnet.png", {155, 167})});
        course().restart();
        course().getScalableNode()->setScale(zoom);
        runFor(0.5F);
        const float pulled = placeOf(player()).y - startPoint.y;
        EXPECT_EQ(pulled > 20, pulls) << zoom;
        // The distance is measured only at full size; when zoomed out it is enough that the kart
        // is dragged at all.
        if (zoom == 1) {
            EXPECT_NEAR(pulled, pulls ? 80 : 0, 8);
        }
        EXPECT_EQ(placeOf(course().racer("turtle")).y > 130, pulls) << zoom;
    }
}

TEST_F(SpaceStationTest, AFanShowsOneWindAtATimeAlsoAfterARetry)
{
    startCourse({road().thing("object_fan2", {600, 200}, "fan.png", {256, 192})});
    course().restart();
    const Fan* fan = spritesOf<Fan>(course()).front();
    const auto& sprites = fan->getParent()->getChildren();
    // The fan and its two winds share one parent, and the winds are children 1 and 2.
    ASSERT_EQ(sprites.size(), 3U);
    EXPECT_EQ(sprites[1]->getPositionY(), fan->getPositionY() + 50);
    for (const bool isFirstShown : {true, false, true}) {
        ASSERT_TRUE(runUntil([&] { return sprites[1]->isVisible() == isFirstShown; }, 1));
        // Two frames of leeway let the hand-over finish, as one wind may change a little before
        // the other.
        runFor(2 * frameTime);
        EXPECT_NE(sprites[2]->isVisible(), sprites[1]->isVisible());
    }
}

TEST_F(SpaceStationTest, WindCarriesAKartOverAGapTooLongToJump)
{
    // The wind starts at 1800, 200 before the gap, so the kart is already lifted when the ground
    // ends at 2000. Both end at 3200.
    startCourse({road()
                     .pit({2000, 0, 1200, 640})
                     .surface("aura", 1800, 3200)
                     .groupProperty("aura", "velocity", "9000")});
    ASSERT_TRUE(driveTo(2600));
    // At 2600 the kart is in the middle of the gap, held at a height of 200.
    EXPECT_NEAR(player()->jumpHeight, 200, 1);
    EXPECT_FALSE(runUntil([this] { return player()->isDead; }, 2));
    EXPECT_FALSE(player()->isAir);
}

TEST_F(SpaceStationTest, AWindowIsShownWithItsMapAlsoAfterARetry)
{
    // The first map is 100 tiles of 32, or 3200, and the next overlaps it by 1, so its window
    // stands at 3199.
    startCourse({road(100).tile("window", {100, 100}), TestMap().tile("window", {100, 100})});
    const auto shownWindows = [this] {
        std::vector<float> places;
        for (Node* child : course().getScalableNode()->getChildren()) {
            if (dynamic_cast<TileLayer*>(child) && child->isVisible())
                places.push_back(child->getPositionX());
        }
        return places;
    };
    course().restart();
    EXPECT_EQ(shownWindows(), std::vector<float>{0});
    ASSERT_TRUE(driveTo(4000));
    EXPECT_EQ(shownWindows(), std::vector<float>{3199});
    course().restart();
    EXPECT_EQ(shownWindows(), std::vector<float>{0});
}

} // namespace
} // namespace kart
