/*
 * Runs the toolkit's actions on plain nodes and checks their effect on position, anchor point,
 * flags and timers. Time passes only through step() and runFor(), in frames of 1/60 second, so
 * each check falls at a known moment of the action.
 */
#include "engine/actions/actions.h"
#include "toolkit/actions/move_anchor_point.h"
#include "toolkit/actions/schedule.h"
#include "toolkit/actions/shake.h"
#include "toolkit/actions/sticky.h"
#include "toolkit/actions/update_data_bool.h"
#include "toolkit/widget_fixture.h"

#include <cmath>

using namespace engine;
using namespace kart;

namespace {

class NodeActions : public support::StageFixture {
protected:
    // The base fixture is constructed first, so a scene is already running when this adds the
    // node.
    Ref<Node> node = show(Node::create());
};

TEST_F(NodeActions, AShakeJoltsWithinItsStrengthAndEndsWhereItBegan)
{
    Action* const shakes[] = {
        Shake::createWithDuration(0.5F, 4, 0),
        Sequence::create({Shake::createWithDuration(0.5F, 4, 0), DelayTime::create(1)})};
    // The references keep the second shake alive through the frames that the first one runs.
    for (const Ref<Action>& shake : std::vector<Ref<Action>>(std::begin(shakes), std::end(shakes))) {
        node->setPosition({10, 20});
        node->runAction(shake);
        for (int frame = 0; frame < 20; ++frame) {
            const Point before = node->getPosition();
            step();
            EXPECT_NE(node->getPositionX(), before.x);
            EXPECT_LE(std::abs(node->getPositionX() - before.x), 4);
            EXPECT_EQ(node->getPositionY(), 20);
        }
        // Moves the node in mid-shake, to show that the end restores the starting point and not
        // the latest position.
        node->setPosition({300, 300});
        runFor(0.3F);
        EXPECT_EQ(node->getPosition(), (Point{10, 20}));
    }
}

TEST_F(NodeActions, ASequenceStartsATimerAndWritesAFlagWhenItGetsThere)
{
    int calls = 0;
    bool flag = false;
    const auto count = [&](float) { ++calls; };
    auto* sequence = Sequence::create({DelayTime::create(0.5F), UpdateDataBool::create(&flag, true),
                                       ScheduleOnce::create("once", count, node, 1.0F)});
    // Runs a copy, so the flag's address and the callback must survive cloning.
    node->runAction(sequence->clone());

    runFor(0.4F);
    EXPECT_FALSE(flag);
    // At 1.4 seconds the flag, due at 0.5, is set, but the timer that started then has another 0.1
    // seconds to wait.
    runFor(1.0F);
    EXPECT_TRUE(flag);
    EXPECT_EQ(calls, 0);
    runFor(3.0F);
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeActions, AScheduleRunsOnTheSchedulerThatItIsGiven)
{
    int calls = 0;
    const Ref<Scheduler> own = Scheduler::create();
    const auto count = [&](float) { ++calls; };
    node->runAction(
        Schedule::create("countdown", count, node, {.interval = 0.9F, .delay = 0.5F}, false, own));
    runFor(2);
    EXPECT_EQ(calls, 0);

    // These 150 frames are 2.5 seconds, with calls due at 0.5, 1.4 and 2.3. The stage's own two
    // seconds counted for nothing.
    for (int frame = 0; frame < 150; ++frame)
        own->update(frameTime);
    EXPECT_EQ(calls, 3);
}

TEST_F(NodeActions, AnchorMovesAddUp)
{
    node->setAnchorPoint({0.5F, 0});
    // The reversed move adds 0.5 to y while the other takes x from 0.5 to 0.25, so neither may
    // overwrite the other's axis.
    node->runAction(MoveByAnchorPoint::create(1, {0, -0.5F})->reverse());
    node->runAction(MoveToAnchorPoint::create(0.5F, {0.25F, 0}));
    runFor(1.1F);
    EXPECT_TRUE(isNear(node->getAnchorPoint(), {0.25F, 0.5F}));
}

TEST_F(NodeActions, AStickyNodeFollowsAcrossParentsUntilItsLeaderLeaves)
{
    node->setPosition({100, 0});
    node->setScale(2);
    Node* leader = Node::create();
    leader->setContentSize({20, 10});
    node->addChild(leader);

    Node* otherParent = show(Node::create());
    otherParent->setPosition({0, 50});
    Node* onTop = Node::create();
    Node* beside = Node::create();
    otherParent->addChild(onTop);
    otherParent->addChild(beside);
    onTop->runAction(StickyInRect::create(leader, {0.5F, 1})->clone());
    beside->runAction(StickyWithSpace::create(leader, {5, 0}));
    step();
    // The leader's top middle, (10, 10), doubled and shifted by 100, is (120, 20) in the scene,
    // and 50 lower in the other parent.
    EXPECT_TRUE(isNear(onTop->getPosition(), {120, -30}));

    leader->setPosition({30, 40});
    leader->setAnchorPoint({1, 0.5F});
    leader->setScale(3);
    step();
    // Scaled to 60x30 and anchored at its right middle, the leader has its top middle at (0, 55),
    // which is (100, 110) in the scene.
    EXPECT_TRUE(isNear(onTop->getPosition(), {100, 60}));
    // Here the space is added to the leader's position, unscaled by the leader: (35, 40) becomes
    // (170, 80) in the scene.
    EXPECT_TRUE(isNear(beside->getPosition(), {170, 30}));

    leader->removeFromParent();
    step();
    EXPECT_EQ(onTop->getNumberOfRunningActions(), 0U);
    EXPECT_TRUE(isNear(onTop->getPosition(), {100, 60}));
}

} // namespace
