/*
 * Puts karts through jumps, crashes, bounces, drops and walls, and checks the state that each
 * event leaves. The fixture starts a race with one rival on the map and takes a step; the tests
 * then call the events directly on a car and let time pass with step(), runFor() or runUntil().
 * Tables hold the cases of a rule, and where one case would colour the next, the row resets the
 * player or starts a new race. Results that build up over frames are compared with a tolerance.
 */
#include "race/karts/balloon_sprite.h"
#include "race/support/race_fixture.h"
#include "race/world/segment_info.h"

#include <cmath>

namespace kart {
namespace {

using namespace engine;

class CarEventsTest : public support::RaceFixture {
protected:
    CarEventsTest()
    {
        start({road().racer("enemy1", {200, 100})});
        step();
    }

    /// Steps until the player has landed.
    float peakOfFlight()
    {
        // Expects a kart that is in the air. For one on the ground the first look ends the wait,
        // and the answer is just its present height.
        float peak = 0;
        EXPECT_TRUE(runUntil([&] {
            peak = std::max(peak, player()->jumpHeight);
            return !player()->isAir;
        }));
        return peak;
    }
};

TEST_F(CarEventsTest, JumpsReachTheirHeightsAndNeedARestBetween)
{
    ASSERT_TRUE(player()->jump());
    EXPECT_FALSE(player()->jump());
    EXPECT_EQ(player()->carSprite->getRotation(), -10);
    // 705 points a second, fading over 7.5 frames.
    EXPECT_NEAR(peakOfFlight(), 50.1, 0.2);
    EXPECT_EQ(player()->carSprite->getRotation(), 0);
    EXPECT_EQ(audio.timesPlayed("Sounds/landing.ogg"), 1);

    // Five frames after the landing the rest is not over yet.
    step(5);
    EXPECT_FALSE(player()->jump());
    step(3);
    player()->nojump();
    runFor(0.2F);
    player()->isNoJump = true;
    EXPECT_FALSE(player()->jump());
    // isNoJump alone forbids the jump. With isCoaltar set as well it is allowed, but reaches only
    // 14.1 instead of 50.1.
    player()->isCoaltar = true;
    ASSERT_TRUE(player()->jump()) << "a held kart may always try";
    EXPECT_NEAR(peakOfFlight(), 14.1, 0.2);

    // Both flags are still set, yet this goes four times as high as a plain jump, 200.4. Like
    // jump(), it is refused while the kart is in the air.
    ASSERT_TRUE(player()->highJump());
    EXPECT_FALSE(player()->highJump());
    EXPECT_NEAR(peakOfFlight(), 4 * 50.1, 0.8);
}

TEST_F(CarEventsTest, ACrashedKartIsRebornBehindAndStaysInvincibleUnderItsBalloon)
{
    ASSERT_TRUE(driveTo(1000));
    // Lets go of the controls, so that the player does not drive on between the checks.
    race().input = {};
    ASSERT_TRUE(player()->jump());
    EXPECT_FALSE(player()->fallFromMap()) << "there is nothing to fall from in the air";
    ASSERT_TRUE(player()->crash());
    const float wreck = placeOf(player()).x;

    // The waits close in on the moment of rebirth: still dead after 1.45 seconds, back after 1.55.
    runFor(1.45F);
    EXPECT_TRUE(player()->isDead);
    EXPECT_EQ(player()->getPart(KartPart::Body)->getOpacity(), 127);
    runFor(0.1F);
    ASSERT_FALSE(player()->isDead);
    // The kart returns one shadow's width behind the wreck: from 1000 to 940 if the shadow is 60
    // wide.
    EXPECT_FLOAT_EQ(placeOf(player()).x, wreck - player()->carShadow->getTextureRect().size.width);
    EXPECT_EQ(player()->speedMultValPlus, 0);
    EXPECT_TRUE(runUntil([&] { return player()->balloonSprite->isVisible(); }, 0.2F));

    // Again a bracket: 4.6 seconds after the balloon appears neither a crash nor a fall takes
    // hold, and 0.6 seconds later a crash does.
    runFor(4.6F);
    EXPECT_FALSE(player()->crash());
    EXPECT_FALSE(player()->fallFromMap());
    runFor(0.6F);
    EXPECT_FALSE(player()->balloonSprite->isVisible());
    EXPECT_TRUE(player()->carSprite->isVisible());
    EXPECT_TRUE(player()->crash());
}

TEST_F(CarEventsTest, ABalloonThatHasBurstStaysAwayForTheRestOfTheBlink)
{
    const BalloonSprite* balloon = player()->balloonSprite;
    ASSERT_TRUE(player()->crash());
    ASSERT_TRUE(runUntil([&] { return balloon->getIsBurst(); }, 8));
    ASSERT_TRUE(runUntil([&] { return !balloon->getIsBurst(); }, 1));
    // The rest of the blink is what the test watches, so the burst must end before the
    // invincibility does.
    ASSERT_TRUE(player()->isMuteki());

    int bodyShown = 0;
    int balloonShown = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            // Counts over all frames, since a blinking sprite may be hidden at any single look.
            // The body must show at least once, which proves that there was something to see, and
            // the balloon not at all.
            bodyShown += player()->carSprite->isVisible() ? 1 : 0;
            balloonShown += balloon->isVisible() ? 1 : 0;
            return !player()->isMuteki();
        },
        1));
    EXPECT_GT(bodyShown, 0);
    EXPECT_EQ(balloonShown, 0);
}

TEST_F(CarEventsTest, ABounceIsDividedByTheWeightButNeverByLessThanAHalf)
{
    CarNode* rival = race().racer("turtle");
    // The push of 100 is divided by a number that the rows reveal: 2 and 10.5 for the player at
    // weights 1.5 and 30, but 4 and 0.5 for the rival at weights 4 and 0. The half keeps a
    // weightless car from a division by zero.
    const struct {
        CarNode* car;
        float weight, push;
    } cases[] = {{player(), 1.5F, 50}, {player(), 30, 100 / 10.5F}, {rival, 4, 25}, {rival, 0, 200}};
    for (const auto& row : cases) {
        row.car->powerStatic.weight = row.weight;
        EXPECT_FLOAT_EQ(row.car->bounce({100, 0}, 0, nullptr, 0.5F).x, row.push);
        // bounce() answers the full push, while the velocity it stores has already faded a little:
        // with a frame of 0.02 seconds, 50 becomes 49.
        EXPECT_FLOAT_EQ(row.car->bounceVelocityX, row.push * (1 - frameTime));
    }
}

TEST_F(CarEventsTest, APushAlongTheCourseOutlivesItsEmptySidewaysHalfAndThenEnds)
{
    const float start = placeOf(player()).x;
    // The player's divisor of 2 turns 2000 into 1000, which fades over one second.
    player()->bounce({2000, 0}, 0, nullptr, 1);
    runFor(0.5F);
    // The speed falls as 1 - sqrt(t), fast at first: halfway through, about 293 of the 1000 are
    // left.
    EXPECT_NEAR(player()->bounceVelocityX, 1000 * (1 - std::sqrt(0.5F)), 10);
    runFor(0.6F);
    EXPECT_EQ(player()->bounceVelocityX, 0);
    // The area under 1 - sqrt(t) is a third.
    EXPECT_NEAR(placeOf(player()).x - start, 1000 / 3.0, 10);
}

TEST_F(CarEventsTest, ABounceDoesNotPushIntoWhatWasHitAndAPushOutIsSpentOnce)
{
    using enum CollisionDirection;
    const Point start = placeOf(player());
    // An overlap of zero is no collision. Otherwise the sign tells the side: 3 across means Left,
    // -2 up means Bottom. isCollide() wants every side that it is asked about, so Left | Top fails
    // although Left holds.
    player()->setCollisionIntercectionX(0);
    EXPECT_TRUE(player()->isCollide(None));
    player()->setCollisionIntercectionX(3);
    player()->setCollisionIntercectionY(-2);
    EXPECT_TRUE(player()->isCollide(Left | Bottom)) << player()->toString();
    EXPECT_FALSE(player()->isCollide(Left | Top));

    // Two calls move the kart by (3, -2) just once: the first spends the push-out, and the bounce
    // adds nothing as long as the collision stands.
    player()->bounce({500, 500}, 135, nullptr, 0.5F);
    player()->applyCollisionValue(frameTime);
    player()->applyCollisionValue(frameTime);
    EXPECT_EQ(placeOf(player()), (start + Point{3, -2}));

    // The collision now belongs to the previous frame, so the bounce is free to move the kart to
    // the left.
    player()->collide(None);
    EXPECT_TRUE(player()->isCollidePrev(Left | Bottom));
    player()->applyCollisionValue(frameTime);
    EXPECT_LT(placeOf(player()).x, start.x + 3);
}

TEST_F(CarEventsTest, DropsGoByWholeStepsAndNeverWrapRound)
{
    auto* ledge = make<SegmentInfo>();
    ledge->bottom = 1;
    auto* overhang = make<SegmentInfo>();
    overhang->bottom = 5;
    const Rect farAbove{0, 5000, 10, 10};

    // A drop is the difference of two heights in tiles: from 3 to a base at 1 makes 2. Where the
    // base is higher, as in 3 to 5, the drop has to be 0, since an unsigned difference would wrap
    // to a huge number. A fall from a block leaves height 0, one by a wall the height that was
    // passed in, even above the kart.
    const struct {
        const char* what;
        std::function<void(CarNode*)> drop;
        float steps;
        unsigned height;
    } cases[] = {
        {"block", [](CarNode* car) { car->fallFromBlock(3, nullptr); }, 3, 0},
        {"block on a base", [&](CarNode* car) { car->fallFromBlock(3, ledge); }, 2, 0},
        {"base above the fall", [&](CarNode* car) { car->fallFromBlock(3, overhang); }, 0, 0},
        {"wall", [&](CarNode* car) { car->fallByWall(farAbove, 1); }, 2, 1},
        {"wall above the kart", [&](CarNode* car) { car->fallByWall(farAbove, 5); }, 0, 5},
    };
    for (const auto& row : cases) {
        // Without the reset, each drop would add to the one before.
        player()->reset(startPoint);
        player()->blockHeight = 3;
        row.drop(player());
        EXPECT_EQ(placeOf(player()).y, startPoint.y - row.steps * support::TestMap::tileSize) << row.what;
        EXPECT_EQ(player()->blockHeight, row.height) << row.what;
    }
}

TEST_F(CarEventsTest, ARemovedCarTakesItsSpritesAlong)
{
    // Holds on to the parent of the sprites, so that it can still be looked into after the cars
    // have gone.
    const Ref<Node> batch = player()->carSprite->getParent();
    player()->crash();
    for (CarNode* car : race().getRacers())
        car->removeFromParent();
    EXPECT_TRUE(batch->getChildren().empty());
}

TEST_F(CarEventsTest, WhichWallsThrowAKartAndWhichWay)
{
    // Of the direction only the signs count, with x along the course and y upwards. A level wall
    // throws the kart back only when flipped, and not while it is invincible. A slanted one throws
    // in every row: back and up as it is, back and down when flipped, invincible or not.
    const struct {
        const char* what;
        float angle;
        bool isFlip, isInvincible;
        Point direction;
    } cases[] = {
        {"level, facing up", 0, false, false, {0, 0}},
        {"level, facing down", 0, true, false, {-1, 0}},
        {"slanted, facing on", -45, false, false, {-1, 1}},
        {"slanted, head-on", -45, true, false, {-1, -1}},
        {"level, invincible", 0, true, true, {0, 0}},
        {"slanted, invincible", -45, true, true, {-1, -1}},
    };
    // The two comparisons count as 0 or 1, so -3.2 gives 0 - 1 = -1, and zero stays 0.
    const auto signOf = [](float value) { return static_cast<float>((value > 0) - (value < 0)); };
    for (const auto& row : cases) {
        // A new race for each row, as the bounce and the invincibility would last into the next.
        start({road()});
        ASSERT_TRUE(driveTo(500));
        auto* wall = make<SegmentInfo>();
        wall->map = player()->currentMapAry.front();
        wall->angle = row.angle;
        wall->isFlip = row.isFlip;
        if (row.isInvincible)
            player()->muteki(1);
        player()->collide(CollisionDirection::Right, wall);
        EXPECT_EQ((Point{signOf(player()->bounceVelocityX), signOf(player()->bounceVelocityY)}),
                  row.direction)
            << row.what;
    }
}

TEST_F(CarEventsTest, ARivalHopsAtAWallAheadAndAtALowOneBesideIt)
{
    using enum CollisionDirection;
    // A wall to the right, which is ahead, makes the rival hop even at height 20. At the top a
    // wall of height 1 does, at the bottom one of height 2 does not, and one behind does not even
    // at 1.
    const struct {
        CollisionDirection side;
        unsigned height;
        bool hops;
    } cases[] = {{Right, 20, true}, {Top, 1, true}, {Bottom, 2, false}, {Left, 1, false}};
    for (const auto& row : cases) {
        start({road().racer("enemy1", {200, 100})});
        auto* wall = make<SegmentInfo>();
        wall->height = row.height;
        race().racer("turtle")->collide(row.side, wall);
        // The distance from the start of the table is the number of the row, 0 to 3, and names it
        // in a failure.
        EXPECT_EQ(race().racer("turtle")->isJump, row.hops) << &row - cases;
    }
}

TEST_F(CarEventsTest, TheCameraFollowsTheBodyOnlyInHighFlight)
{
    const auto followsBodyAt = [&](float steps) {
        player()->jumpHeight = steps * support::TestMap::tileSize;
        return player()->getCameraTargetSprite() == player()->carSprite;
    };
    // The camera changes over at exactly 8 tiles.
    EXPECT_FALSE(followsBodyAt(7.9F));
    EXPECT_TRUE(followsBodyAt(8));

    // A kart 9 up on a block is not in high flight by that alone. Once isFallFromBlock is set, the
    // same small jump of one tile is enough.
    player()->blockHeight = 9;
    EXPECT_FALSE(followsBodyAt(1));
    player()->isFallFromBlock = true;
    EXPECT_TRUE(followsBodyAt(1));
    // A crash outweighs all of this: 8 tiles no longer suffice, although isFallFromBlock is still
    // set.
    player()->crash();
    EXPECT_FALSE(followsBodyAt(8));
}

TEST_F(CarEventsTest, CheckedKindsOfKartAddUpUntilTheNextFrame)
{
    // The kinds gather as bits, and a question is answered yes only when all the bits asked for
    // are there.
    player()->checkFinishWithOtherKart(CarType::Turtle);
    EXPECT_FALSE(player()->isCheckedWithOtherKart(CarType::Turtle | CarType::Gorilla));
    player()->checkFinishWithOtherKart(CarType::Gorilla);
    EXPECT_TRUE(player()->isCheckedWithOtherKart(CarType::Turtle | CarType::Gorilla));
    // Zero asks whether nothing has been checked yet, so it is false now and true again once a
    // step has cleared the bits.
    EXPECT_FALSE(player()->isCheckedWithOtherKart(0));
    step();
    EXPECT_TRUE(player()->isCheckedWithOtherKart(0));
}

} // namespace
} // namespace kart
