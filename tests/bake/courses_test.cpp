/*
 * Builds small courses from plan text and checks the tile maps that come out, or the fault that is
 * reported. Each test puts its own statements into map "a" of a fixed three-map plan, then reads
 * heights from the tiles and walls from the object groups. Expected places are written in road
 * coordinates, distance and lane, and spot turns these into map coordinates.
 */
#include "bake/courses/course.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Map "a" begins on line 11 of the plan, and its own statements on line 12.
Course build(const std::string& mapA, const std::string& chain = "start a goal")
{
    // Only these two pictures exist, which is why "prop cow" in the fault cases finds none.
    PictureShelf shelf;
    for (const std::string name : {"plain", "chequer"}) {
        const char* text = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
                           R"(<rect width="32" height="32"/></svg>)";
        shelf.emplace(name, Picture{name + ".png", Svg(text, name, {})});
    }
    const std::string plan = "course 0_1\nchain " + chain + R"(
        material road plain
        material face plain
        material block plain
        material side plain
        rail both
        map start 24
        start 12

        map a 80
        )" + mapA + "\nmap goal 72\ngoal 10";
    return buildCourse(readPlan({{"test.plan", plan}}), shelf);
}

std::string faultOf(const std::string& mapA, const std::string& chain)
{
    try {
        build(mapA, chain);
        // Returned as text, so a plan that is wrongly accepted shows up as a failed match in the
        // table test.
        return "no fault";
    } catch (const std::exception& fault) {
        return fault.what();
    }
}

/// A course's lowest lane lies 13 tiles above the floor, and these roads are 10 wide.
Point spot(double x, double lane, double level = 0)
{
    // The road runs at a slant: each lane further in moves a point one tile left and one up, while
    // a level moves it up only. So spot(20, 7) is {23, 20} and spot(20, 7, 1) is {23, 21}.
    return {x - lane + 10, 13 + lane + level};
}

int heightAt(const TiledMap& map, Point point)
{
    // The cast cuts off the fraction, so callers ask for half lanes to land inside a tile. No tile
    // gives -1, which keeps it apart from height 0.
    const Tile tile = map.tileAt("height", static_cast<int>(point.x), static_cast<int>(point.y));
    return tile ? tile.index : -1;
}

std::vector<Polyline> linesOf(TiledMap map, const std::string& group)
{
    std::vector<Polyline> lines;
    for (const MapObject& object : map.group(group).objects)
        lines.push_back(object.points);
    return lines;
}

TEST(CourseBaker, RefusesAFaultyPlanAndNamesItsLine)
{
    const struct {
        const char* mapA;
        const char* line;
        const char* problem;
        const char* chain = "start a goal";
    } cases[] = {
        {"pitt 20..25", ":12:", "no verb"},
        {"pit 20..25 +jmup", ":12:", "means nothing"},
        {"pit 20..2x", ":12:", "not a number"},
        {"prop cow 20:12", ":12:", "no picture cow"},
        {"pit 68..72", ":12:", "room for 0..70"},
        {"drop 20 1", ":12:", "-1 steps high"},
        {"far 20 12 over=10", ":12:", "45 degrees"},
        {"", ":2:", "no map \"b\"", "start a b goal"},
        {"far 20 12", ":11:", "does not meet map a", "start a a goal"},
        {"climb 20 2", ":11:", "does not meet map a", "start a a goal"},
        {"line 30:9", ":12:", "rabbit leaves the road"},
        {"line 30:3 34:7", ":12:", "cannot turn"},
        {"pit 20..25", ":11:", "pit of line 12 without a jump"},
        {"pit 20..25\nmark jump 20 target=turtle", ":11:", "gorilla crosses the pit"},
        {"pit 20..30 +jump", ":11:", "cannot jump as far"},
        {"block 20..30 4..6", ":11:", "gorilla runs into the block of line 12"},
        {"block 20..30 4..6 height=2 +jump", ":11:", "runs into the block"},
        {"block 20..30 0..1\nblock 30..34 0..1 height=2", ":13:", "touches the block of line 12"},
        {"step 20", ":11:", "runs into the step"},
        {"block 20..30 2..8 +jump\ntiles item plain 29:7", ":13:", "no kart could take the coin"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT(faultOf(test.mapA, test.chain),
                    AllOf(HasSubstr(std::string("test.plan") + test.line), HasSubstr(test.problem)))
            << test.mapA;
    }
}

TEST(CourseBaker, ABlockHasWallsAtItsFootAndHeightsAndEdgesOnItsTop)
{
    // The chain is start, a, goal, so index 1 is map a here and in the tests below.
    const TiledMap map = build("without rail\nblock 20..30 3..7 +jump").maps[1].tiles;

    EXPECT_THAT(linesOf(map, "collision_flip"),
                ElementsAre(Polyline{spot(20, 7), spot(20, 3)}, Polyline{spot(20, 3), spot(30, 3)}));
    // The side where the block ends and its far side have no wall but an edge, drawn one level up,
    // where a kart on top would leave it.
    EXPECT_THAT(linesOf(map, "fall"), ElementsAre(Polyline{spot(30, 7, 1), spot(30, 3, 1)},
                                                  Polyline{spot(20, 7, 1), spot(30, 7, 1)}));
    EXPECT_EQ(heightAt(map, spot(25, 6.5, 1)), 1);
    // The face of a block one level high covers y 16 to 17 in front of lane 3, and this point lies
    // at 16.5.
    EXPECT_EQ(heightAt(map, spot(25, 3.5)), -1) << "the near face";
    EXPECT_EQ(heightAt(map, spot(25, 2.5)), 0);
}

TEST(CourseBaker, OnlyADropOntoTheGroundHasAnEdgeToFallFrom)
{
    // The road rises to level 4, drops to 2 at distance 40 and to 0 at 60. Only the last drop ends
    // on the ground, so only there is an edge expected.
    const TiledMap map = build("slope 10 4\ndrop 40 2\ndrop 60 2").maps[1].tiles;

    EXPECT_THAT(linesOf(map, "fall"), ElementsAre(Polyline{spot(60, 12, 2), spot(60, -2, 2)}));
    EXPECT_THAT(linesOf(map, "collision"), testing::Contains(Polyline{spot(40, 12, 2), spot(40, -2, 2)}))
        << "the wall at the foot of the drop onto the raised road";
    EXPECT_EQ(heightAt(map, spot(35, 5, 4)), 4);
    EXPECT_EQ(heightAt(map, spot(45, 5, 2)), 2);
}

TEST(CourseBaker, NothingHoldsAKartOverAPitOrBeyondAnOpenEdge)
{
    const TiledMap map = build("pit 20..25 +jump\nopen near 40..60").maps[1].tiles;

    EXPECT_EQ(heightAt(map, spot(19, 5.5)), 0);
    EXPECT_EQ(heightAt(map, spot(22, 5.5)), -1);
    EXPECT_EQ(heightAt(map, spot(22, -0.5)), -1) << "behind the rail, beside the pit";
    EXPECT_EQ(heightAt(map, spot(30, -0.5)), 0) << "behind the rail";
    EXPECT_EQ(heightAt(map, spot(50, -0.5)), -1);

    std::vector<Polyline> walls = linesOf(map, "collision");
    const double fence = spot(0, -3).y;
    EXPECT_THAT(walls, testing::Contains(Polyline{{0, fence}, {80, fence}})) << "only a fence, further out";
    // The fence lies at y 10 and the rail at 13, so this leaves the rail alone. Its wall must
    // break at the open stretch 40..60 but run on past the pit.
    std::erase_if(walls, [&](const Polyline& wall) { return wall.front().y <= fence; });
    EXPECT_THAT(walls, ElementsAre(Polyline{spot(-10, 0), spot(40, 0)}, Polyline{spot(60, 0), spot(70, 0)}));
}

TEST(CourseBaker, TheNextMapBeginsWhereTheRoadWasLeft)
{
    const Course course = build("climb 10 4\nslope 20 2\nbend 40 2\nline 30:5 46:6.5");
    const TiledMap& goal = course.maps[2].tiles;

    // The sum goes in as a level because that moves the point only upwards, to y 21.5. The height
    // stored there is just 2.
    EXPECT_EQ(heightAt(goal, spot(5, 0.5, 4 + 2 + 2)), 2);
    // The far rail must leave map a at its right edge with y 31 and enter the goal map at the same
    // y.
    const Point railEnd = {80, spot(0, 12, 6).y};
    EXPECT_THAT(linesOf(course.maps[1].tiles, "collision_flip_no_bounce"),
                testing::Contains(ElementsAre(testing::_, railEnd)));
    EXPECT_EQ(linesOf(goal, "collision_flip_no_bounce").front().front().y, spot(0, 12, 6).y);
}

TEST(CourseBaker, EqualTilesAreStoredOnceForTheWholeCourse)
{
    const Course course = build("");
    const Tile first = course.maps[0].tiles.tileAt("ground", 2, 18);
    const Tile later = course.maps[1].tiles.tileAt("ground", 50, 17);

    // Two missing tiles would also compare equal, so one must be shown to exist.
    ASSERT_TRUE(first);
    EXPECT_EQ(std::pair(first.tileset, first.index), std::pair(later.tileset, later.index));
}

} // namespace
} // namespace bake
