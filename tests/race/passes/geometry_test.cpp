/*
 * Feeds hand-made numbers to the geometry under the collision passes: the steps of a sweep, the
 * search for segments touching a quad, the push of a wall and the rule for corners. The sweep
 * tests need no race, while the others start one in the fixture's constructor and build their
 * segments with wall(). Some results are written into the segments themselves, so new ones are
 * made for each case.
 */
#include "race/passes/corner_rule.h"
#include "race/passes/segment_gathering.h"
#include "race/passes/sweep.h"
#include "race/support/race_fixture.h"
#include "race/world/map_chain.h"
#include "race/world/segment_builder.h"
#include "race/world/segment_table.h"

#include <cmath>

namespace kart {
namespace {

using namespace engine;

// Collects the middle of each box, beginning with the one before any advance. The limit of 10,000
// turns a sweep that would not end into a failed comparison instead of a hanging test.
std::vector<float> stepsOf(Sweep sweep)
{
    std::vector<float> centers;
    do
        centers.push_back(sweep.box().midX());
    while (sweep.advance() && centers.size() < 10'000);
    return centers;
}

TEST(Sweep, StepsFromTheOldPlaceAndEndsExactlyAtTheNew)
{
    // The new box has its middle at 30 + 10 = 40. Steps of 16 give 16 and 32, and the last one is
    // cut to 8 so that it ends on 40. Without any distance to cover, a single box remains.
    EXPECT_EQ(stepsOf({{0, 0}, {30, -10, 20, 20}, 16}), (std::vector<float>{0, 16, 32, 40}));
    EXPECT_EQ(stepsOf({{40, 0}, {30, -10, 20, 20}, 16}), (std::vector<float>{40}));
}

TEST(Sweep, EndsWhateverTheNumbers)
{
    const struct {
        float to, step;
    } cases[] = {{100, 0}, {100, NAN}, {100, 1e-30F}, {NAN, 16}, {INFINITY, 16}, {1e18F, 16}};
    // The bound lies well under the limit in stepsOf, so a sweep cut off there fails.
    for (const auto& walk : cases)
        EXPECT_LT(stepsOf({{0, 0}, {walk.to, 0, 20, 20}, walk.step}).size(), 2000U)
            << walk.to << ' ' << walk.step;
}

class GeometryTest : public support::RaceFixture {
protected:
    GeometryTest() { start({road().racer("enemy1", {200, 100})}); }

    CourseMap* map() { return race().getMapChain().getFirstMap(); }

    SegmentInfo* wall(Point start, Point end, bool isFlip = false)
    {
        SegmentInfo* segment = createSegmentInfo(race(), start, end, nullptr, nullptr, map());
        segment->segmentType = SegmentType::Collision;
        segment->isFlip = isFlip;
        return segment;
    }
};

TEST_F(GeometryTest, ARaceGoesOnWhenAKartHasNoSizeOrNoPlace)
{
    // A scale of zero takes away the rival's size, and NaN then takes away its place. The player
    // has to get past both states and still reach 400.
    race().racer("turtle")->carShadow->setScale(0);
    race().racer("turtle")->carShadow->setPositionX(300);
    step();
    race().racer("turtle")->carShadow->setPositionX(NAN);
    EXPECT_TRUE(driveTo(400));
}

TEST_F(GeometryTest, GatheringFindsWhatCrossesTheQuadOrLiesInsideIt)
{
    const struct {
        const char* what;
        Point start, end;
        // For a line crossing two edges this is the crossing further along it: the second row
        // enters at (180, 100) and leaves at (200, 120), which is the point expected. For a line
        // wholly inside, it is the middle. Nothing means the line must not be found.
        std::optional<Point> touchedAt;
    } cases[] = {
        {"through top and bottom", {150, 50}, {150, 250}, Point{150, 150}},
        {"through bottom and right", {170, 90}, {210, 130}, Point{200, 120}},
        {"inside", {120, 120}, {160, 120}, Point{140, 120}},
        {"ending on an edge", {50, 120}, {100, 120}, std::nullopt},
        {"level, beside it", {210, 120}, {260, 120}, std::nullopt},
    };
    const Rect box{100, 100, 100, 50};
    for (const auto& line : cases) {
        SegmentTable table;
        // The search reads segments from the table, so the wall has to be filed under its map
        // first.
        table.file(map(), {wall(line.start, line.end)});
        FoundSegments found;
        collectCollideSegments({map(), player(), map()->tilesUnder(box), quadOfRect(box)}, table, found);
        ASSERT_EQ(found.size(), line.touchedAt ? 1U : 0U) << line.what;
        if (line.touchedAt) {
            EXPECT_NEAR(distance(found[0]->playerIntersectPoint, *line.touchedAt), 0, 0.001) << line.what;
        }
    }
}

TEST_F(GeometryTest, AWallPushesTheWayItFaces)
{
    const struct {
        Point start, end;
        bool isFlip;
        std::optional<Point> direction;
    } cases[] = {
        {{0, 120}, {300, 120}, false, Point{0, 1}}, {{0, 120}, {300, 120}, true, Point{0, -1}},
        {{50, 220}, {250, 20}, false, Point{1, 0}}, {{50, 220}, {250, 20}, true, Point{-1, 0}},
        {{50, 20}, {250, 220}, false, Point{1, 0}}, {{50, 20}, {250, 220}, true, Point{-1, 0}},
        {{0, 90}, {300, 90}, false, std::nullopt},  {{150, 0}, {150, 300}, false, std::nullopt},
    };
    for (const auto& line : cases) {
        // Only the direction is compared, since the push is normalized. Slanted walls push purely
        // along x here, not at right angles to themselves. The upright wall at x = 150 cuts
        // through the box and still gives no push, while the one at y = 90 misses it.
        const auto push = getSegmentIntersect(race().racer("turtle"), {100, 100, 100, 50},
                                              wall(line.start, line.end, line.isFlip));
        EXPECT_EQ(push ? std::optional(normalized(*push)) : std::nullopt, line.direction) << &line - cases;
    }
}

TEST_F(GeometryTest, ACornerSetsTheHarderPushAsideUnlessTheKartComesFromWithin)
{
    const struct {
        float first, second, approach;
        bool setsAside;
    } cases[] = {
        {0, 45, 20, false},     {0, 45, -20, true},  {0, -45, -90, false},   {0, -45, 10, true},
        {0, 135, 60, true},     {0, 90, -90, false}, {180, -45, -90, false}, {180, -45, 90, true},
        {135, 180, 160, false}, {135, 180, 0, true}, {8, 130, 60, true},
    };
    const Point corner{300, 300};
    const auto toward = [&](float degrees) { return corner + unitVector(toRadians(degrees)) * 100; };
    for (const auto& test : cases) {
        SegmentInfo* gentle = wall(corner, toward(test.first));
        // This wall ends one point above the corner where the other begins, so the rule has to
        // accept ends that do not match exactly.
        SegmentInfo* hard = wall(toward(test.second), corner + Point{0, 1});
        // Pushes of length 3 and 9 make the second wall the harder one.
        gentle->playerCollisionValue = {0, 3};
        hard->playerCollisionValue = {-9, 0};
        FoundSegments excluded;
        // With walls at 0 and 45 degrees, coming from 20 keeps both pushes and coming from -20
        // sets the harder one aside. Lying between the walls does not settle it alone: with 0 and
        // 135, an approach from 60 sets it aside as well.
        applyCornerRule({gentle, hard}, toward(test.approach), excluded);
        // The expected list is built from a count and a value, so it holds the harder wall twice
        // or is empty.
        EXPECT_EQ(excluded, FoundSegments(test.setsAside ? 2 : 0, hard)) << &test - cases;
    }
}

} // namespace
} // namespace kart
