/*
 * Drives karts into water, palms and surfboards on small beach maps and checks how the kart, the
 * tile and the sound respond. The obstacles stand around one cell, ahead, and the helpers look up
 * that cell's sprites on the first map or drive until something happens there. The palm push is
 * also tested without driving, by calling the collision with a box placed by hand.
 */
#include "courses/beach/course2_1.h"

#include "courses/beach/beach_tiles.h"
#include "courses/course_fixture.h"
#include "engine/render/sprite_batch.h"
#include "race/passes/car_on_map.h"
#include "race/world/map_chain.h"
#include "race/world/tile_helpers.h"

namespace kart {
namespace {

using namespace engine;
using support::TestMap;

class BeachTest : public support::CourseFixture<Course2_1> {
protected:
    /// The middle of a cell that lies in the player's way.
    static constexpr Point ahead{1616, 304};
    // Spans x from 1600 to 1760, so a kart whose centre has passed 1850 has left it behind.
    static constexpr Rect lagoon{1600, 0, 160, 640};

    static TestMap seaside(int tile = 1)
    {
        // Tile 1 carries the property and tile 2 does not, which is how the tests tell open sea
        // from shore.
        return road().tileProperty(1, "overall", "true").tiles("water", lagoon, tile);
    }

    CourseMap* map() { return course().getMapChain().getFirstMap(); }
    TileCoord cellAhead() { return tileCoordForPosition(map(), ahead); }
    Sprite* spriteAhead(TmxLayerId id) { return tileAtIfInside(map()->layerForId(id), cellAhead(), false); }

    /// Whether it held in any frame of a drive to the far side of what lies ahead.
    bool happensOnTheWay(const std::function<bool()>& condition)
    {
        course().input = fullThrottle;
        runUntil([&] { return condition() || placeOf(player()).x > 1850; });
        // Asked again because the run also ends when the kart has passed or time runs out.
        return condition();
    }

    /// Touches the palm ahead from an offset, at speed, and answers the push.
    Point hitPalmFrom(Point offset, float weight = 1)
    {
        CarNode* car = course().racer("turtle");
        car->speedLowPassed = 10;
        car->powerStatic.weight = weight;
        // The box is centred on ahead plus the offset. From {-40, 10} it spans x 1548 to 1604 and
        // reaches 4 points into the palm's cell, which begins at 1600.
        const Size size{56, 24};
        EXPECT_TRUE(collideWithPalm({map(), car}, {ahead + offset - size.center(), size}, cellAhead()));
        return {car->bounceVelocityX, car->bounceVelocityY};
    }
};

TEST_F(BeachTest, OnlyTheOpenSeaWetsAKartAndNeitherInTheAirNorOnABridge)
{
    const auto isWet = [this] { return player()->isWater; };
    startCourse({seaside()});
    EXPECT_TRUE(happensOnTheWay(isWet));

    startCourse({seaside(2)});
    EXPECT_FALSE(happensOnTheWay(isWet)) << "on the shore";

    startCourse({seaside()});
    // Takes off before the water at 1600 and is checked at 1650, while above it.
    ASSERT_TRUE(driveTo(1545));
    ASSERT_TRUE(player()->jump());
    ASSERT_TRUE(driveTo(1650));
    EXPECT_FALSE(isWet()) << "in the air";

    startCourse({seaside().surface("bridge", 1560, 1800)});
    ASSERT_TRUE(driveTo(1580));
    // Trembling shows that the kart really is on the bridge, which covers the whole lagoon.
    EXPECT_TRUE(player()->isTremble);
    EXPECT_FALSE(happensOnTheWay(isWet)) << "on a bridge";
    // Rules out that the kart stayed dry because it never got across.
    EXPECT_GT(placeOf(player()).x, 1850);
}

TEST_F(BeachTest, APalmThrowsAKartOffItsLineAndSways)
{
    startCourse({road().tile("palm", ahead)});
    ASSERT_TRUE(happensOnTheWay([this] { return player()->isBounce; }));
    EXPECT_LT(player()->bounceVelocityX, 0);
    EXPECT_GT(audio.timesPlayed("Sounds/pow.ogg"), 0);
    EXPECT_GT(spriteAhead(palmLayerId)->getNumberOfRunningActions(), 0U);

    ASSERT_TRUE(driveTo(2400));
    EXPECT_GT(placeOf(player()).y, startPoint.y + 16);
}

TEST_F(BeachTest, APalmPushesAHeavyKartAsFarAsALighterOneButNotIntoTheNextPalm)
{
    startCourse({road().racer("enemy1", {200, 100}).tile("palm", ahead).tile("palm", ahead + Point{32, 0})});
    const Point fromTheLeft = hitPalmFrom({-40, 10});
    EXPECT_LT(fromTheLeft.x, 0);
    EXPECT_FLOAT_EQ(course().racer("turtle")->collisionIntercectionX, -4);

    // From the right the box spans 1628 to 1684. Pushing the kart out that way would drive it into
    // the second palm, whose cell starts at 1632, so the sideways push is dropped.
    const Point fromTheRight = hitPalmFrom({40, 10});
    EXPECT_EQ(fromTheRight.x, 0);
    EXPECT_NEAR(fromTheRight.y, fromTheLeft.y, 0.01);

    // Weight 2 halves the push of weight 1, and weight 4 gets the same half, so the effect of
    // weight has a limit.
    EXPECT_FLOAT_EQ(hitPalmFrom({-40, 10}, 2).x, fromTheLeft.x / 2);
    EXPECT_FLOAT_EQ(hitPalmFrom({-40, 10}, 4).x, fromTheLeft.x / 2);
}

TEST_F(BeachTest, ASurfboardSlowsAKartOnceInEachRace)
{
    const struct {
        const char* layer;
        int tile;
        const char* frame;
    } cases[] = {{"surfboard", 0, "surfboard_1_1.png"}, {"board", 1, "surfboard_2_1.png"}};

    for (const auto& board : cases) {
        SCOPED_TRACE(board.layer);
        startCourse({road()
                         .tile(board.layer, ahead, board.tile)
                         .line("surfboard", {ahead + Point{-16, 16}, ahead + Point{16, -16}})});
        for (int race = 0; race < 2; ++race, course().restart()) {
            // The count runs on across races and cases, so each race compares with its own
            // starting value.
            const int knocks = audio.timesPlayed("Sounds/boka.ogg");
            ASSERT_TRUE(happensOnTheWay([this] { return player()->stressTime > 0; }));
            EXPECT_FALSE(spriteAhead(surfboardLayerId)->isVisible());

            // The pieces are looked for one frame after the hit.
            step();
            ASSERT_TRUE(showsPieces(board.frame));
            const auto& pieces = course().getObstacleAndItemsBatch()->getChildren();

            ASSERT_TRUE(driveTo(2200));
            EXPECT_EQ(audio.timesPlayed("Sounds/boka.ogg"), knocks + 1);
            EXPECT_FALSE(pieces.front()->isVisible());
        }
    }
}

} // namespace
} // namespace kart
