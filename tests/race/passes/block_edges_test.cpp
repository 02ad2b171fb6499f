#include "race/passes/block_edge_pass.h"
#include "race/passes/car_on_map.h"
#include "race/support/race_fixture.h"

#include <optional>

namespace kart {
namespace {

using namespace engine;
using support::TestMap;

/// The player stands on a two-step block, and is judged once at a place of the test's choosing, as if it
/// had just come from a point beside it.
class BlockEdgesTest : public support::RaceFixture {
protected:
    static constexpr unsigned blockHeight = 2;
    /// Its top, in map space, has its near edge from (1600, 224) to (2240, 224), its far edge from
    /// (1344, 480) to (1984, 480), and slanting edges between their ends.
    static constexpr Rect base{1600, 160, 640, 256};

    static TestMap roadWithBlock() { return road().block(base, static_cast<int>(blockHeight)); }

    /// `moveAngle` is in degrees; none for a racer that stands still.
    bool dropsAt(Point place, std::optional<float> moveAngle)
    {
        CarNode* car = player();
        car->carShadow->setPosition(place);
        car->blockHeight = blockHeight;
        car->isAir = car->isFallFromBlock = false;
        car->jumpHeight = 0;
        car->segmentOnTheBlock = car->segmentFallFromBlock = nullptr;
        const Point center = car->carShadow->getBoundingBox().center();
        car->prevPosShadow = moveAngle ? center - unitVector(toRadians(*moveAngle)) : center;

        CarOnMap visit{.map = car->currentMapAry.front(), .car = car, .dt = frameTime};
        BlockEdgePass(race()).collideWithBlockEdges(visit);
        return car->blockHeight < blockHeight;
    }

    /// The first place from `from` on, a point at a time along `heading`, where a kart going that way drops.
    std::optional<Point> firstDrop(Point from, float heading)
    {
        const Point step = unitVector(toRadians(heading));
        for (int points = 0; points < 200; ++points) {
            const Point place = from + step * static_cast<float>(points);
            if (dropsAt(place, heading))
                return place;
        }
        return std::nullopt;
    }
};

TEST_F(BlockEdgesTest, EachEdgeDropsOnlyAKartThatLeavesTheBlockOverIt)
{
    const struct {
        const char* edge;
        Point inside;
        float outward;
        std::vector<std::pair<float, bool>> drops;
        bool dropsStandingStill;
    } cases[] = {
        {"near, flat",
         {1920, 300},
         -90,
         {{-10, true}, {-170, true}, {0, false}, {10, false}, {90, false}},
         false},
        {"far, flat",
         {1664, 400},
         90,
         {{10, true}, {170, true}, {0, false}, {-10, false}, {-90, false}},
         false},
        {"right, 45 degrees",
         {2000, 352},
         0,
         {{80, true}, {-80, true}, {90, false}, {100, false}, {180, false}},
         true},
        {"left, 45 degrees",
         {1600, 352},
         180,
         {{100, true}, {-100, true}, {-90, false}, {80, false}, {0, false}},
         false},
    };
    for (const auto& row : cases) {
        start({roadWithBlock()});
        step();
        const std::optional<Point> edge = firstDrop(row.inside, row.outward);
        ASSERT_TRUE(edge) << row.edge;
        for (const auto& [moveAngle, drops] : row.drops)
            EXPECT_EQ(dropsAt(*edge, moveAngle), drops) << row.edge << " at " << moveAngle << " degrees";
        EXPECT_EQ(dropsAt(*edge, std::nullopt), row.dropsStandingStill) << row.edge << ", standing still";
    }
}

TEST_F(BlockEdgesTest, TwoEdgesUnderTheKartHoldItUp)
{
    start({roadWithBlock()});
    step();
    const std::optional<Point> edge = firstDrop({1920, 300}, -90);
    ASSERT_TRUE(edge);

    // The same near edge, with a second block's a little behind it.
    start({roadWithBlock().line("fall_flip", {{1700, 230}, {2100, 230}},
                                {{"h", std::to_string(blockHeight)}})});
    step();
    EXPECT_FALSE(dropsAt(*edge, -90));
}

} // namespace
} // namespace kart
