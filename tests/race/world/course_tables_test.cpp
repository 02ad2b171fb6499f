#include "race/support/race_fixture.h"
#include "race/world/course_tables.h"
#include "race/world/map_chain.h"
#include "race/world/segment_builder.h"

#include <gmock/gmock.h>

namespace kart {
namespace {

using namespace engine;
using support::TestMap;

class CourseTablesTest : public support::RaceFixture {
protected:
    CourseMap* map() { return race().getMapChain().getFirstMap(); }

    FoundSegments segmentsIn(SegmentTable& table, const Rect& area = {0, 0, 4800, 640})
    {
        FoundSegments found;
        if (SegmentGrid* grid = table.gridOf(map())) {
            grid->forEachListOn(map()->tilesUnder(area), [&](const SegmentList& segments) {
                found.insert(found.end(), segments.begin(), segments.end());
            });
        }
        return found;
    }

    FoundSegments segmentsIn(SegmentTableId id)
    {
        return segmentsIn(race().getCourseTables().segmentTable(id));
    }
};

TEST_F(CourseTablesTest, AGroupsNameChoosesItsKindAndItsTable)
{
    const struct {
        const char* group;
        SegmentType kind;
        SegmentTableId table;
    } cases[] = {
        {"fall_flip", SegmentType::Fall, SegmentTableId::Fall},
        {"dead_fall", SegmentType::DeadFall, SegmentTableId::DeadFall},
        {"no_fall2", SegmentType::NoFall, SegmentTableId::NoFall},
        {"slope_collision", SegmentType::Collision, SegmentTableId::Collision},
        {"needle_slope", SegmentType::Slope, SegmentTableId::Needle},
        {"action_bridge", SegmentType::Bridge, SegmentTableId::Action},
        {"action", SegmentType::Back, SegmentTableId::Action},
    };
    for (const auto& test : cases) {
        start({road().lineAcross(test.group, 900, {{"name", "back"}})});
        const FoundSegments found = segmentsIn(test.table);
        ASSERT_EQ(found.size(), 1U) << test.group;
        EXPECT_EQ(found[0]->segmentType, test.kind) << test.group;
    }
}

TEST_F(CourseTablesTest, AWallsHeightComesFromItsGroupItsObjectOrTheGround)
{
    start({road()
               .tiles("height", {2000, 0, 320, 640}, 3)
               .lineAcross("collision", 500)
               .lineAcross("collision", 1000, {{"blockHeight", "2"}, {"h", "7"}})
               .lineAcross("collision_tall", 1500, {{"h", "2"}})
               .groupProperty("collision_tall", "height", "6")
               .lineAcross("collision", 2100)
               .lineAcross("collision_slope", 2500, {{"h", "2"}})});
    std::vector<unsigned> heights;
    for (const SegmentInfo* wall : segmentsIn(SegmentTableId::Collision))
        heights.push_back(wall->height);
    EXPECT_THAT(heights, testing::ElementsAre(1, 2, 6, 4, 20));
}

TEST_F(CourseTablesTest, DirectionsNearLevelOrADiagonalSnapOntoIt)
{
    start({road()});
    const struct {
        float drawn, angle;
    } cases[] = {{40, 45}, {-50, -45}, {14, 0}, {70, 70}, {29, 29}, {140, -45}, {-172, 0}};
    for (const auto& test : cases) {
        const Point end = unitVector(toRadians(test.drawn)) * 100;
        EXPECT_NEAR(createSegmentInfo(race(), {}, end, nullptr, nullptr, map())->angle, test.angle, 0.001);
    }

    start({road().line("goal", {{100, 0}, {0, 0}}).line("fall", {{0, 0}, {100, 0}}, {{"a", "130"}})});
    EXPECT_EQ(race().getCourseTables().getGoalSegment()->centerPoint, (Point{150, 0}));
    EXPECT_EQ(segmentsIn(SegmentTableId::Fall).at(0)->angle, 130);
}

TEST_F(CourseTablesTest, APolylineIsFiledOnlyUnderTheTilesNearIt)
{
    start({road().line("water", {{1000, 300}, {1100, 300}, {1100, 300}, {1100, 400}})});
    SegmentTable& water = race().getCourseTables().segmentTable(SegmentTableId::Water);
    EXPECT_EQ(segmentsIn(water, {1000, 420, 1, 1}).size(), 2U);
    EXPECT_EQ(segmentsIn(water, {1000, 260, 1, 1}).size(), 2U);
    for (const Point away : {Point{1000, 450}, Point{1000, 250}, Point{980, 350}, Point{1125, 350}})
        EXPECT_EQ(segmentsIn(water, {away, {1, 1}}).size(), 0U);
}

TEST_F(CourseTablesTest, ACourseMayKeepSegmentsOfAKindOfItsOwn)
{
    struct Railway : support::TestRace {
        SegmentTable* getParentDicForGroupName(std::string_view) override { return &rails; }
        bool onSettingSegmentType(std::string_view, SegmentInfo* segment) override
        {
            segment->segmentType = SegmentType{5100};
            return true;
        }
        SegmentTable rails;
    };
    auto* course = make<Railway>();
    start({road().lineAcross("goal", 900)}, course);
    EXPECT_EQ(segmentsIn(course->rails).at(0)->segmentType, SegmentType{5100});
    EXPECT_EQ(race().getCourseTables().getGoalSegment(), nullptr);
}

TEST_F(CourseTablesTest, RoutesJoinObjectsAndTilesOfAllMapsInDrivingOrder)
{
    start({road(20)
               .route("navi1", {{500, 100}, {300, 200}, {500, 50}})
               .box("navi1", {0, 0, 32, 32}, {{"h", "2"}}),
           TestMap(20).tile("navi1", {40, 70})});
    const Route& route = race().getCourseTables().route(1);
    std::vector<Point> points;
    for (const NaviPoint* point : route)
        points.push_back(point->positionWrd);
    EXPECT_EQ(points, (std::vector<Point>{{16, 16}, {300, 200}, {500, 100}, {500, 50}, {639 + 48, 80}}));
    EXPECT_EQ(route.at(0)->height, 2);
    EXPECT_EQ(route.at(1)->height, NaviPoint::anyHeight);
    EXPECT_TRUE(race().getCourseTables().route(0).empty());
}

TEST_F(CourseTablesTest, ACooldownRunsThreeSecondsAndIsNotRestarted)
{
    start({road().lineAcross("collision", 900)});
    SegmentInfo* wall = segmentsIn(SegmentTableId::Collision).at(0);
    wall->collideWithPlayer();
    runFor(2);
    wall->collideWithPlayer();
    EXPECT_NEAR(wall->getDtAfterCollideWithPlayer(), 1, 0.02);
    runFor(1.1F);
    EXPECT_EQ(wall->getDtAfterCollideWithPlayer(), 0);
}

TEST_F(CourseTablesTest, ASegmentDrawnOnItsMapStaysForItsSecondsOrForGood)
{
    start({road().lineAcross("collision", 900)});
    const std::size_t layers = map()->getChildren().size();
    for (const float seconds : {0.5F, 0.0F})
        segmentsIn(SegmentTableId::Collision).at(0)->drawOnMap({1, 0, 0, 1}, seconds);
    runFor(0.4F);
    EXPECT_EQ(map()->getChildren().size(), layers + 2);
    runFor(0.2F);
    EXPECT_EQ(map()->getChildren().size(), layers + 1);
}

} // namespace
} // namespace kart
