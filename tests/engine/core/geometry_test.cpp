/*
 * Checks rectangle overlap, line crossings and rotation on points worked out by hand.
 */
#include "engine/core/geometry.h"

#include "support/stage_fixture.h"

namespace engine {
namespace {

TEST(Geometry, RectanglesThatOnlyTouchIntersect)
{
    const Rect square{0, 0, 10, 10};
    EXPECT_TRUE(square.intersects({10, 10, 5, 5}));
    EXPECT_FALSE(square.intersects({10.01F, 0, 5, 5}));
}

TEST(Geometry, LinesMeetBeyondTheirEndsAndFailOnlyWhenParallel)
{
    // Both results are fractions along their own line: s = 4 gives x = 0 + 4 * 1, and t = -0.5
    // gives y = 1 - 0.5 * 2 = 0.
    const auto crossing = intersectLines({0, 0}, {1, 0}, {4, 1}, {4, 3});
    ASSERT_TRUE(crossing);
    EXPECT_FLOAT_EQ(crossing->s, 4);
    EXPECT_FLOAT_EQ(crossing->t, -0.5F);
    EXPECT_EQ(intersectionPoint({0, 0}, {1, 0}, {4, 1}, {4, 3}), (Point{4, 0}));

    EXPECT_FALSE(intersectLines({1, 1}, {2, 2}, {5, 1}, {7, 3}));
    EXPECT_EQ(intersectionPoint({1, 1}, {2, 2}, {5, 1}, {7, 3}), Point{});
}

TEST(Geometry, PointsTurnCounterClockwise)
{
    EXPECT_NEAR(distance(rotateAbout({3, 1}, {1, 1}, pi / 2), {1, 3}), 0, 1e-6);
}

} // namespace
} // namespace engine
