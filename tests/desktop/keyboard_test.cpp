/*
 * Drives a real race through the keyboard under both control schemes. Key presses go to the
 * keyboard, which turns them into an intent; the thumbs turn that into touches for the session, so
 * a kart that moves proves the whole chain.
 */
#include "desktop/keyboard.h"

#include "scene/race_scene_fixture.h"

namespace desktop {
namespace {

using kart::ControllerType;

struct Keys : support::RaceSceneFixture, testing::WithParamInterface<ControllerType> {
    Keys()
    {
        drive::goToCountdown(session, GetParam());
        // Waits out the countdown, so that the tests begin with a kart that can move.
        session.runFor(3.3F);
    }

    /// Answers how far the kart has moved.
    engine::Point play(float seconds)
    {
        const engine::Point from = player().carShadow->getPosition();
        // The intent is taken before each step, so a key acts in the very next frame.
        for (const double end = session.now() + seconds; session.now() < end; session.step())
            thumbs.apply(keyboard.takeIntent());
        return player().carShadow->getPosition() - from;
    }

    void strike(SDL_Scancode key)
    {
        // Released before any intent is taken, so even the shortest tap must count.
        keyboard.press(key);
        keyboard.release(key);
        play(0.05F);
    }

    Keyboard keyboard;
    Thumbs thumbs{session.input()};
};

TEST_P(Keys, DriveSteerJumpAndBoostAllAtOnce)
{
    play(2);
    keyboard.press(SDL_SCANCODE_RIGHT);
    EXPECT_GT(play(1).x, 50);

    keyboard.press(SDL_SCANCODE_W);
    EXPECT_GT(play(0.3F).y, 10);
    strike(SDL_SCANCODE_SPACE);
    EXPECT_TRUE(player().isAir);
    strike(SDL_SCANCODE_LSHIFT);
    EXPECT_TRUE(player().isNitro);
    EXPECT_GT(player().moveVelocity.x, 0);

    keyboard.releaseAll();
    keyboard.press(SDL_SCANCODE_A);
    // The kart needs time to lose its speed before it goes backwards.
    play(0.8F);
    EXPECT_LT(play(0.1F).x, 0);
}

TEST_P(Keys, AKeyHeldThroughAPauseAndARetryStillDrives)
{
    keyboard.press(SDL_SCANCODE_D);
    play(0.5F);
    session.pressBackKey();
    play(0.5F);
    press("btn_retry2.png");
    // Long enough for the new countdown; the key has stayed down since before the pause.
    play(4.5F);
    EXPECT_GT(play(1).x, 50);
}

INSTANTIATE_TEST_SUITE_P(BothSchemes, Keys, testing::Values(ControllerType::Stick, ControllerType::Pedals),
                         [](const auto& scheme) { return scheme.index == 0 ? "Stick" : "Pedals"; });

} // namespace
} // namespace desktop
