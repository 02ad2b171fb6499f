/*
 * Checks how a kart turns throttle and steering into movement. Several tests set the state that a
 * frame starts from, run a single motion step by hand and compare the distance covered. The kart
 * keeps its speed and steering from one step to the next, so the order of the calls in a test is
 * part of what it checks. The boost test lets the race itself run instead, because a boost wears
 * off over time. The last three tests check geometry and need no frames at all.
 */
#include "race/karts/rivals.h"
#include "race/support/race_fixture.h"

#include <cmath>

namespace kart {
namespace {

using namespace engine;

/// Drives the player's kart by hand, with no passes between the frames.
class MotionTest : public support::RaceFixture {
protected:
    MotionTest() { start({road().racer("enemy1", {200, 100})}); }

    /// The distance covered in one frame.
    static Point drive(CarNode* car, Point input, float dt = frameTime)
    {
        const Point before = placeOf(car);
        car->applyVelocity(input, dt);
        return placeOf(car) - before;
    }
};

TEST_F(MotionTest, TheNormalKartTakesJustOverThreeSecondsToItsTopSpeedOf800)
{
    int frames = 0;
    // The limit of 1000 frames makes a kart that never gets to 4 fail the check below instead of
    // hanging the test.
    while (player()->speedMultValPlus < 4 && frames < 1000) {
        drive(player(), fullThrottle);
        ++frames;
    }
    // The drive grows by 1.25 a second, so it takes 4 / 1.25 = 3.2 seconds, or 192 frames.
    EXPECT_NEAR(frames, 4 / 1.25 * 60, 1);
    EXPECT_NEAR(drive(player(), fullThrottle).x / frameTime, 800, 0.1);
    EXPECT_FLOAT_EQ(player()->speedLowPassed, 800.0F / 60);
}

TEST_F(MotionTest, TheTwoDrivesAnswerThrottleGroundAndSlope)
{
    enum Ground { Road, Tar, Slope, Air };
    // A tenth of a second of the normal kart, which accelerates by 1.25, from drives of 2 and 1.
    const struct {
        float throttle;
        Ground ground;
        // The values both drives should have afterwards. One unit of acceleration is 1.25 * 0.1 =
        // 0.125: full throttle on the road adds one unit to plus (2.125) and takes five from minus
        // (0.375), on tar six (0.25).
        float plus, minus;
    } cases[] = {
        {1, Road, 2.125F, 0.375F},   {1, Tar, 2.125F, 0.25F},
        {1, Slope, 1.9375F, 0.625F}, {1, Air, 2, 1},
        {-1, Road, 1.375F, 1.125F},  {-1, Tar, 1.25F, 1.125F},
        {-1, Slope, 1.125F, 1.375F}, {-1, Air, 2, 1},
        {0, Road, 1.9F, 0.9F},       {0, Tar, 1.8F, 0.8F},
        {0, Slope, 1.65F, 1.15F},    {0, Air, 1.9F, 0.9F},
    };
    Player* kart = player();
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "throttle " << row.throttle << " on " << row.ground);
        kart->speedMultValPlus = 2;
        kart->speedMultValMinus = 1;
        // All three flags are written for every row, so no ground carries over from the row
        // before.
        kart->isCoaltar = row.ground == Tar;
        kart->isSlope = row.ground == Slope;
        kart->isAir = row.ground == Air;
        drive(kart, {row.throttle, 0}, 0.1F);
        EXPECT_NEAR(kart->speedMultValPlus, row.plus, 1e-5);
        EXPECT_NEAR(kart->speedMultValMinus, row.minus, 1e-5);
    }
}

TEST_F(MotionTest, SteeringIsSmoothedAndNeverOutrunsTheForwardMovement)
{
    EXPECT_EQ(drive(player(), {0, 1}), Point{});
    EXPECT_NEAR(player()->moveVelocity.y, 0.0722, 1e-4);

    CarNode* rival = race().racer("turtle");
    rival->powerStatic.handle = 2.5F;
    drive(rival, {0, 1});
    EXPECT_FLOAT_EQ(rival->moveVelocity.y, 0.0625F);

    for (int frame = 0; frame < 10; ++frame) {
        const Point moved = drive(player(), {1, 1});
        EXPECT_NEAR(moved.y, moved.x, 1e-3);
    }
}

TEST_F(MotionTest, PuddlesAndSlopesReshapeTheStep)
{
    player()->speedMultValPlus = 4;
    player()->isWater = true;
    EXPECT_NEAR(drive(player(), fullThrottle).x / frameTime, 800 * 0.2, 0.1);
    EXPECT_NEAR(drive(player(), fullThrottle).x / frameTime, 800, 0.1) << "water lasts one frame";

    player()->isSlope = true;
    const Point up = drive(player(), {1, 1});
    // The speed is read after the step, so it is the one this step was made with. Climbing covers
    // a quarter of the diagonal share, the descent below the whole of it.
    EXPECT_NEAR(up.x, player()->speedLowPassed * std::sqrt(0.5F) / 4, 1e-3);
    EXPECT_NEAR(up.y, up.x, 1e-3);

    player()->speedMultValPlus = 0;
    const Point down = drive(player(), {-1, 0});
    EXPECT_NEAR(down.x, player()->speedLowPassed * std::sqrt(0.5F), 1e-3);
    EXPECT_LT(down.y, 0);
}

TEST_F(MotionTest, ABoostTriplesTimeAndEasesBackWithinASecondAndAHalf)
{
    ASSERT_TRUE(driveTo(1800));
    ASSERT_TRUE(player()->nitro());
    // With a boost in stock, the refusal can come only from the one still running.
    player()->nitroNum = 1;
    EXPECT_FALSE(player()->nitro()) << "one at a time";

    // The waits add up, as each call goes on where the last one ended: the samples lie about 0.5,
    // 1.1 and 1.6 seconds into the boost.
    const auto speedAfter = [&](float seconds) {
        runFor(seconds);
        const float before = placeOf(player()).x;
        step();
        return (placeOf(player()).x - before) / frameTime;
    };
    EXPECT_NEAR(speedAfter(0.5F), 2400, 1);
    EXPECT_NEAR(speedAfter(0.6F), 800 * (3 - 2 * std::sqrt(0.5F)), 40);
    EXPECT_NEAR(speedAfter(0.45F), 800, 1);

    EXPECT_TRUE(player()->nitro());
    player()->isNitro = false;
    EXPECT_FALSE(player()->nitro()) << "none left";
}

TEST_F(MotionTest, TheInputGrowsWithTheOffsetAndIsLimitedOnEachAxis)
{
    const struct {
        // An offset of 35.77 already gives a full 1, yet 1750 beside a much larger x gives 0.5, so
        // the axes are not scaled independently.
        Point offset, input;
    } cases[] = {
        {{0, 0}, {0, 0}}, {{17.885F, -35.77F}, {0.5F, -1}}, {{-5000, 0}, {-1, 0}}, {{9846, 1750}, {1, 0.5F}}};
    for (const auto& row : cases) {
        const Point input = CarNode::convertToVelocity(Point{7, 9} + row.offset, {7, 9});
        EXPECT_NEAR(input.x, row.input.x, 1e-3);
        EXPECT_NEAR(input.y, row.input.y, 1e-3);
    }
}

TEST_F(MotionTest, TheFootprintLeansBackAndThePlayersIsMovedForward)
{
    const Rect box{0, 0, 100, 50};
    // Scaled by 0.8 the box is 80 by 40, and its lower edge runs from 20 to 100. The side of 40
    // leans back at 60 degrees, which puts its top 20 back and 34.641 up.
    const Quad rival = race().racer("turtle")->getCarQuadPoints(box, 0.8F);
    EXPECT_EQ(rival.lowerLeft, (Point{20, 0}));
    EXPECT_EQ(rival.lowerRight, (Point{100, 0}));
    EXPECT_NEAR(distance(rival.upperRight, {80, 34.641F}), 0, 1e-3);

    player()->isCollisionCheckForSlope = true;
    EXPECT_NEAR(distance(player()->getCarQuadPoints(box, 0.8F).upperLeft, {10, 34.641F}), 0, 1e-3);
}

TEST_F(MotionTest, TheSolidBoxIsAShareOfTheBodyInWorldSpace)
{
    const CarNode* turtle = race().racer("turtle");
    const Rect body = worldBoxOf(turtle->carSprite);
    const Rect solid = turtle->boundingBox();
    EXPECT_NEAR(distance(solid.center(), body.center()), 0, 1e-3);
    EXPECT_NEAR(solid.size.width, body.size.width * 0.8, 1e-3);
    EXPECT_NEAR(solid.size.height, body.size.height * 0.5, 1e-3);
}

} // namespace
} // namespace kart
