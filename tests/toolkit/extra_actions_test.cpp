/*
 * Steps the toolkit's actions over one node by fixed amounts of time and compares colour, opacity,
 * position or parent with values worked out by hand. The fixture shows a fresh node for each test,
 * and `start` runs a clone of the given action with a first step of zero length, so later steps
 * count from the very beginning.
 */
#include "support/stage_fixture.h"
#include "toolkit/actions/blinks.h"
#include "toolkit/actions/move_to_only_y.h"
#include "toolkit/actions/partial_fades.h"
#include "toolkit/actions/remove_self_at_last.h"
#include "toolkit/actions/scalable_action_manager.h"

using namespace engine;

namespace kart {
namespace {

struct ExtraActions : support::StageFixture {
    /// Runs a clone, and takes the first step, which uses no time.
    void start(Action* action)
    {
        node->runAction(action->clone());
        step(1, 0);
    }

    Ref<Node> node = show(Node::create());
};

TEST_F(ExtraActions, ABlinkShowsOnThenOffAndLeavesTheVisibilityAlone)
{
    start(BlinkColor::create(1.0F, colors::red, colors::blue, 2));
    start(BlinkOpacity::create(1.0F, std::uint8_t{200}, std::uint8_t{50}, 2));
    node->setVisible(false);
    // Two blinks in one second last 0.5 s each, on for the first half and off for the second.
    // Samples at 0.25 and 0.5 s still count as on, while the action ends off at 1 s.
    for (const bool isOn : {true, true, false, true, true, true, false, false}) {
        step(1, 0.125F);
        EXPECT_EQ(node->getColor(), isOn ? colors::red : colors::blue);
        EXPECT_EQ(node->getOpacity(), isOn ? 200 : 50);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0U);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ExtraActions, APartialFadeRunsBetweenNothingAndItsOpacity)
{
    const struct {
        Ref<Action> fade;
        int afterAQuarter, atTheEnd;
    } cases[] = {
        {FadeInControlStartOpocity::create(1.0F, 202.0F), 50, 202},
        {FadeOutControlStartOpocity::create(1.0F, 202.0F), 151, 0},
    };
    for (const auto& expected : cases) {
        start(expected.fade);
        // A quarter of 202 is 50.5 and three quarters are 151.5, and both are cut to whole
        // numbers. The next step overshoots the end, where the value must stop.
        step(1, 0.25F);
        EXPECT_EQ(node->getOpacity(), expected.afterAQuarter);
        step(1, 1);
        EXPECT_EQ(node->getOpacity(), expected.atTheEnd);
    }
}

TEST_F(ExtraActions, MoveToOnlyYKeepsX)
{
    node->setPosition({10, 10});
    start(MoveToOnlyY::create(1.0F, Point{500, 300}));
    step(4, 0.25F);
    EXPECT_EQ(node->getPosition(), (Point{10, 300}));
}

TEST_F(ExtraActions, RemoveSelfAtLastRemovesAtTheEndAndCleansUpOnlyIfAsked)
{
    for (const bool withCleanup : {false, true}) {
        show(node.get());
        // This ten-second move is still running when the fade ends, so its survival tells whether
        // cleanup took place.
        node->runAction(MoveBy::create(10, {1, 0}));
        start(RemoveSelfAtLast::action(FadeOut::create(0.5F), withCleanup));
        step(1, 0.25F);
        EXPECT_EQ(node->getOpacity(), 127);
        EXPECT_TRUE(node->getParent());
        step(1, 0.25F);
        EXPECT_FALSE(node->getParent());
        EXPECT_EQ(node->getNumberOfRunningActions(), withCleanup ? 0U : 1U);
    }
}

TEST_F(ExtraActions, AScalableManagerSlowsItsNodes)
{
    ScalableActionManager* manager = ScalableActionManager::create();
    manager->setTimeScale(0.25F);
    // The node's actions get their time from this manager, so it needs scheduling itself. At scale
    // 0.25, one second moves the node 25 of 100.
    stage().getScheduler().scheduleUpdate(*manager);
    node->setActionManager(manager);
    start(MoveBy::create(1, {100, 0}));
    step(1, 1);
    EXPECT_EQ(node->getPositionX(), 25);
}

} // namespace
} // namespace kart
