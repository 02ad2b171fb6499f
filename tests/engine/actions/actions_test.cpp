/*
 * Runs actions on nodes in frames of chosen length and checks where the nodes end up, which values
 * a tween passes through and whose turn comes first. A test gives actions to nodes, calls step
 * with a number of frames and the length of each, then reads the node or the recorded values. The
 * first frame of a timed action starts it and takes no time, so step(3, 1) carries a new action to
 * 2 seconds, not 3; the expected numbers rest on that.
 */
#include "engine/actions/actions.h"

#include "support/stage_fixture.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

struct Actions : support::StageFixture {
    Tween* recorded(float duration, float from, float to)
    {
        // Each step appends one value, so the size of values also tells how many steps the tween
        // has taken.
        return Tween::create(duration, from, to, [this](float value) { values.push_back(value); });
    }

    Node* node = show(Node::create());
    std::vector<float> values;
};

TEST_F(Actions, TheFirstStepUsesNoTimeAndAnEaseOutIsARoot)
{
    // The first frame records 0; the second, at 0.25, is the square root, 0.5, of the way, so 5.
    node->runAction(easeOut(recorded(1, 0, 10), 2));
    step(2, 0.25F);
    EXPECT_THAT(values, ElementsAre(0, 5));

    // Halfway, a period of 0.3 is a sixth of a wave past its crest: 1 + sin(150 degrees) / 32.
    node->stopAllActions();
    // Recording starts afresh, so that index 1 below is the new tween's second value and not the 5
    // from above.
    values.clear();
    node->runAction(easeElasticOut(recorded(1, 0, 10)));
    step(2, 0.5F);
    ASSERT_EQ(values.size(), 2U);
    EXPECT_NEAR(values[1], 10.15625F, 1e-4F);
}

TEST_F(Actions, ATweenEndsExactlyOnItsValueThroughAnyEase)
{
    // Steps of 0.3 miss the end at 1, so the last one overshoots and must be held to the end
    // value. Computed in floats as from + (to - from), the tween from 1e6 would end on 0.125
    // instead of 0.1.
    for (Ease* ease : {easeIn(recorded(1, 0.3F, 0.1F), 3), easeOut(recorded(1, 7, 0.1F), 2),
                       easeElasticOut(recorded(1, 1e6F, 0.1F))}) {
        ease->start(node);
        while (!ease->isDone())
            ease->step(0.3F);
        EXPECT_EQ(values.back(), 0.1F);
    }
}

TEST_F(Actions, ALongFrameSkipsNoPartOfASequenceOrARepeat)
{
    int calls = 0;
    auto* round = Sequence::create({MoveBy::create(0.1F, {10, 0}), CallFunc::create([&] { ++calls; })});
    node->runAction(Sequence::create({Repeat::create(round, 3), Hide::create()}));
    // The second frame's 5 seconds cover three rounds of 0.1 seconds, each with its move and its
    // call, and still reach Hide.
    step(2, 5);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getPosition(), (Point{30, 0}));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(Actions, SpawnedPartsEndOnTheirOwnTimeAndMovesAddUp)
{
    node->runAction(Spawn::create({MoveBy::create(1, {8, 0}), JumpBy::create(4, {0, 0}, 6, 1)}));
    // At 2 seconds the move has been over for one, while the jump of 4 seconds is at its top of 6.
    // At 4 seconds the jump is back at 0 and x is still 8.
    step(3, 1);
    EXPECT_EQ(node->getPosition(), (Point{8, 6}));
    step(2, 1);
    EXPECT_EQ(node->getPosition(), (Point{8, 0}));
}

TEST_F(Actions, AnEndlessLoopKeepsTheTimeLeftOverAtAnySpeed)
{
    node->runAction(Speed::create(RepeatForever::create(RotateBy::create(1, 100)), 2));
    // Three of the frames count: 3 * 0.375 * 2 = 2.25 rounds, so 225 degrees. Rounds end inside a
    // frame, and the time left over must pass into the next round.
    step(4, 0.375F);
    EXPECT_FLOAT_EQ(node->getRotation(), 225);
}

TEST_F(Actions, ACloneSharesNoStateWithItsOriginal)
{
    auto* original = Sequence::create({MoveBy::create(1, {10, 0})});
    Node* other = show(Node::create());
    node->runAction(original);
    other->runAction(original->clone());
    step(3, 1);
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(other->getPositionX(), 10);
}

TEST_F(Actions, StoppingByTagStopsOnlyTheOldest)
{
    node->runAction(tagged(7, MoveBy::create(1, {10, 0})));
    node->runAction(tagged(7, MoveBy::create(1, {0, 10})));
    node->stopActionByTag(7);
    step(2, 1);
    EXPECT_EQ(node->getPosition(), (Point{0, 10}));
}

TEST_F(Actions, PausingHoldsOnlyWhatTheNodeHadAtThatMoment)
{
    Node* idle = show(Node::create());
    node->runAction(MoveBy::create(1, {10, 0}));
    node->pause();
    idle->pause();
    // Idle had no action when it was paused, so this later one is not held, unlike the move that
    // node already had.
    idle->runAction(MoveBy::create(1, {10, 0}));
    step(2, 1);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(idle->getPositionX(), 10);

    node->resume();
    step(2, 1);
    EXPECT_EQ(node->getPositionX(), 10);
}

/// Each records the order of its node's turns; the nodes take theirs in the order in which they began to act.
TEST_F(Actions, ANodeThatRanOutOfActionsTakesItsTurnAfterThoseThatKeptOn)
{
    std::vector<int> turns;
    const auto turn = [&](int who) {
        return Tween::create(1, 0, 1, [&turns, who](float) { turns.push_back(who); });
    };
    Node* other = show(Node::create());
    Node* third = show(Node::create());
    const auto again = [&](Node* which, int who) { which->runAction(RepeatForever::create(turn(who))); };

    // A node can lose its actions between two frames or in the middle of one; either way costs it
    // its turn.
    for (const bool isStoppedInTheFrame : {false, true}) {
        turns.clear();
        again(node, 1);
        again(other, 2);
        again(third, 3);
        step(1, 0.25F);
        EXPECT_THAT(turns, ElementsAre(1, 2, 3));

        if (isStoppedInTheFrame)
            node->runAction(CallFunc::create([this] { node->stopAllActions(); }));
        else
            node->stopAllActions();
        // This frame ends with node out of actions, so it comes back behind 2 and 3.
        step(1, 0.25F);
        again(node, 1);
        turns.clear();
        step(1, 0.25F);
        EXPECT_THAT(turns, ElementsAre(2, 3, 1)) << isStoppedInTheFrame;

        // Stopped and started again between two frames, it keeps its turn.
        third->stopAllActions();
        again(third, 3);
        turns.clear();
        step(1, 0.25F);
        EXPECT_THAT(turns, ElementsAre(2, 3, 1)) << isStoppedInTheFrame;
        for (Node* each : {node, other, third})
            each->stopAllActions();
        // A frame without actions makes all three give up their turns, so the next pass starts
        // from 1, 2, 3 again.
        step(1, 0.25F);
    }
}

TEST_F(Actions, ABlinkRestoresTheVisibility)
{
    node->runAction(Blink::create(1, 1));
    // At 0.25 the single blink is in its hidden half; the next frame runs past the end at 1.
    step(2, 0.25F);
    EXPECT_FALSE(node->isVisible());
    step(1, 1);
    EXPECT_TRUE(node->isVisible());
}

} // namespace
} // namespace engine
