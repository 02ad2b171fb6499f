/*
 * Checks the cycle of the iron ball: it waits to be seen, rises, follows the player, drops and
 * rests before it rises again. The fixture is itself the ball's crash delegate and counts the
 * landings, which the tests use as their clock. Coming into view and landing each schedule a rise,
 * and the middle tests arrange the two so that their times can be told apart. The last test
 * follows the chain until the ball is gone.
 */
#include "engine/core/value.h"
#include "race/obstacles/iron_ball2.h"
#include "race/obstacles/obstacle_fixture.h"

namespace kart {
namespace {

using namespace engine;

class IronBallTest : public support::ObstacleFixture, public IronBallCrashDelegate {
protected:
    Ref<IronBall2> startWithBall(const Dictionary& properties)
    {
        // One test starts a ball for each of its rows, so the count must begin again with every
        // ball.
        landings = 0;
        const support::TestMap map = road(600).thing("obstacle", {1600, 0}, "iron_ball.png", {234, 235});
        Ref<IronBall2> ball = startWith<IronBall2>(map, [&](IronBall2& made) {
            made.isAutoDrive = true;
            made.adjustValForYPosition = 75;
            made.crashDelegate = this;
            made.playerNode = RaceWorld::getInstance()->getPlayer();
            made.setProperty(properties);
        });
        ball->createChains();
        return ball;
    }

    void IronBallCrashDelegate_onCrash(IronBall* /*ball*/) override { ++landings; }

    /// Its next frame sees it come into view again.
    void leaveViewForAFrame(IronBall2& ball)
    {
        ball.isFramein = false;
        step();
    }

    int landings = 0;
};

TEST_F(IronBallTest, OnceSeenItRisesFollowsDropsAndRisesAgainAfterItsRest)
{
    const struct {
        Dictionary properties;
        float rest;
    } cases[] = {{{}, 1}, {{{"deay", "0.25"}}, 0.25F}};
    for (const auto& row : cases) {
        const Ref<IronBall2> ball = startWithBall(row.properties);
        EXPECT_FALSE(runUntil([&] { return ball->isAir; }, 2));

        race().input = fullThrottle;
        float peak = 0;
        ASSERT_TRUE(runUntil([&] {
            peak = std::max(peak, ball->jumpHeight);
            return landings == 1;
        }));
        EXPECT_GT(peak, 0.7F * 1450);
        EXPECT_GT(placeOf(ball).x, 2000);
        // The rise may come at most 0.05 seconds either side of the rest: for a rest of 1 second,
        // between 0.95 and 1.05 after the landing.
        EXPECT_FALSE(runUntil([&] { return ball->isAir; }, row.rest - 0.05F));
        EXPECT_TRUE(runUntil([&] { return ball->isAir; }, 0.1F));
    }
}

TEST_F(IronBallTest, ComingIntoViewDuringItsRestBringsARiseHalfASecondLater)
{
    const Ref<IronBall2> ball = startWithBall({{"deay", "5"}});
    race().input = fullThrottle;
    ASSERT_TRUE(runUntil([&] { return landings == 1; }));
    race().input = {};
    runFor(1);

    leaveViewForAFrame(*ball);
    // The rest of 5 seconds has about 4 left, so a rise after half a second can come only from the
    // ball's return to view.
    EXPECT_FALSE(runUntil([&] { return ball->isRising(); }, 0.45F));
    EXPECT_TRUE(runUntil([&] { return ball->isRising(); }, 0.1F));
}

TEST_F(IronBallTest, ARiseStillDueFromComingIntoViewLeavesAShorterRestItsOwn)
{
    const Ref<IronBall2> ball = startWithBall({{"deay", "0.1"}});
    race().input = fullThrottle;
    ASSERT_TRUE(runUntil([&] { return ball->isRising(); }));
    ASSERT_TRUE(runUntil([&] { return ball->isAir && !ball->isRising() && ball->jumpHeight < 100; }));
    race().input = {};

    leaveViewForAFrame(*ball);
    // Landing within 0.3 seconds and rising within 0.15 after it makes 0.45 at most. That is
    // before the 0.5 at which the arrival's rise is due, so the rise must belong to the rest.
    ASSERT_TRUE(runUntil([&] { return landings == 1; }, 0.3F));
    EXPECT_TRUE(runUntil([&] { return ball->isRising(); }, 0.15F));
}

TEST_F(IronBallTest, EveryArrivalAndEveryLandingBringsARiseOfItsOwnAtItsOwnTime)
{
    const Ref<IronBall2> ball = startWithBall({{"deay", "2.5"}});
    race().input = fullThrottle;
    ASSERT_TRUE(runUntil([&] { return landings == 1; }));

    // It comes into view twice while the first arrival's rise is still to come, the second time late
    // enough for its rise to turn the drop back; and it lands again while the first rest goes on.
    constexpr float dt = 1.0F / 240;
    // Frames counted from the first landing, at 240 a second: 120 is 0.5 seconds and 232 about
    // 0.97. Their rises are due at 1.0 and about 1.47.
    const int arrivals[] = {120, 232};
    std::vector<float> rises;
    float secondLanding = 0;
    bool wasRising = ball->isRising();
    for (int frame = 1; frame <= 1200; ++frame) {
        if (std::ranges::find(arrivals, frame) != std::end(arrivals))
            ball->isFramein = false;
        step(1, dt);
        const float now = static_cast<float>(frame) * dt;
        // Counts the change into rising, not the frames spent rising, so one rise gives one entry.
        if (ball->isRising() && !wasRising)
            rises.push_back(now);
        wasRising = ball->isRising();
        if (landings == 2 && secondLanding == 0)
            secondLanding = now;
    }
    ASSERT_GT(secondLanding, 1.5F);
    // The second landing has to come before the first rest ends at 2.5, so that both rests
    // overlap. It also puts the last rise, 2.5 seconds later, within the 5 seconds watched.
    ASSERT_LT(secondLanding, 2.5F);

    const float due[] = {static_cast<float>(arrivals[0]) * dt + 0.5F,
                         static_cast<float>(arrivals[1]) * dt + 0.5F, 2.5F, secondLanding + 2.5F};
    // The loop below indexes both lists by the same number, so a difference in length has to end
    // the test here.
    ASSERT_EQ(rises.size(), std::size(due)) << testing::PrintToString(rises);
    for (std::size_t rise = 0; rise < rises.size(); ++rise)
        EXPECT_NEAR(rises[rise], due[rise], 3 * dt) << rise;
}

TEST_F(IronBallTest, ItsChainHangsUpwardAndGoesWithItWhenTheChaseIsOver)
{
    const Ref<IronBall2> ball = startWithBall({});
    // The reference keeps the batch alive after the ball has gone, so that its children can still
    // be counted at the end.
    const Ref<Node> batch = ball->carSprite->getParent();
    race().input = fullThrottle;
    ASSERT_TRUE(runUntil([&] { return ball->isFramein; }));
    const Rect box = ball->carSprite->getBoundingBox();
    EXPECT_NEAR(batch->getChildren().back()->getPositionY(), box.minY() + 3.95F * box.size.height, 20);

    ball->isStopIron = true;
    step();
    EXPECT_FALSE(areAllGone());
    ASSERT_TRUE(runUntil([&] { return areAllGone(); }));
    EXPECT_TRUE(batch->getChildren().empty());
}

} // namespace
} // namespace kart
