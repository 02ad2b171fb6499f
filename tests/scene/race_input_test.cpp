/*
 * Runs the race scene once for each control scheme and checks when its buttons and its clock
 * respond. The fixture's constructor stops at the countdown, so a test that needs a running race
 * has to call waitForTheStart first.
 */
#include "race_scene_fixture.h"

#include "scene/controls/race_controls.h"

namespace kart {
namespace {

using namespace engine;

struct RaceInput : support::RaceSceneFixture, testing::WithParamInterface<ControllerType> {
    RaceInput() { drive::goToCountdown(session, GetParam()); }

    void pressJump()
    {
        // press finds a button by its picture, and the jump button's picture differs between the
        // schemes.
        press(GetParam() == ControllerType::Stick ? "jump_button_right_off.png" : "jump_button_left_off.png");
    }

    void waitForTheStart()
    {
        session.runUntil("the start", [] { return race().isTimerRunning(); });
        session.runFor(0.1F);
    }
};

TEST_P(RaceInput, JumpAndNitroActOnlyOnceTheRaceHasBegun)
{
    pressJump();
    press("nitro_button_off.png");
    waitForTheStart();
    EXPECT_FALSE(player().isAir);
    EXPECT_EQ(player().nitroNum, 1U);

    pressJump();
    EXPECT_TRUE(player().isAir);
    session.runFor(2);

    press("nitro_button_off.png");
    EXPECT_TRUE(player().isNitro);
    session.runFor(0.2F);
    // The node is off its origin 0.2 seconds after the tap and must be back exactly on it by 0.7.
    EXPECT_NE(race().getShackableNode()->getPosition(), Point());
    session.runFor(0.5F);
    EXPECT_EQ(race().getShackableNode()->getPosition(), Point());
}

TEST_P(RaceInput, DeathTakesTheControlsAndStopsTheClock)
{
    waitForTheStart();
    race().dead();
    // Read after the death, so the comparison covers only the second that follows.
    const float clock = raceClock();
    race().pauseRace();
    session.runFor(1);
    EXPECT_FALSE(race().getControls()->isEnabled());
    EXPECT_FALSE(race().isPaused());
    EXPECT_EQ(raceClock(), clock);
}

INSTANTIATE_TEST_SUITE_P(BothSchemes, RaceInput,
                         testing::Values(ControllerType::Stick, ControllerType::Pedals),
                         [](const auto& scheme) { return scheme.index == 0 ? "Stick" : "Pedals"; });

} // namespace
} // namespace kart
