/*
 * Feeds finger events to a ControllerLayer and checks which buttons it holds and what it reports.
 * The fixture is itself the touch delegate and collects the reports in one string, so a single
 * comparison covers both their kind and their order. Velocities and pressed sprites are read after
 * update().
 */
#include "scene/controls/controller_layer.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "support/stage_fixture.h"

#include <gmock/gmock.h>

namespace kart {
namespace {

using namespace engine;

struct Buttons : support::StageFixture, ControllerTouchDelegate {
    Buttons() : StageFixture(Assets::Baked)
    {
        EXPECT_TRUE(SpriteFrameCache::get().loadSheet("controlls_and_others.plist"));
        const ButtonFrames any{"nitro_button_off.png"};
        layer = show(ControllerLayer::create(scene(), {.left = any, .right = any, .a = any}));
        layer->setOnTouchDelegate(this);
        layer->setIsTouchable(true);
    }

    void onControllerTouch(TouchStatus status, ButtonKind kind) override
    {
        // Writes an event as letter, status number and space. The letter is picked by the
        // enumerator's value, so the string must follow the order of ButtonKind. In these tests 0
        // stands at the start of a press and 3 at its end.
        events += "LRABXY"[static_cast<int>(kind)];
        events += std::to_string(static_cast<int>(status)) + " ";
    }

    static constexpr Point onA{1036, 120};
    static constexpr Point nowhere{600, 500};
    ControllerLayer* layer;
    std::string events;
};

TEST_F(Buttons, AFingerPressesBySlidingOnAndReleasesBySlidingOff)
{
    input().fingerDown(1, nowhere);
    input().fingerMoved(1, onA + Point{90, 0});
    layer->update(0);
    EXPECT_TRUE(layer->getActionButtonA()->getPressedSprite()->isVisible());

    // A second finger that moves about off the button must not release what the first one holds.
    input().fingerDown(2, nowhere);
    input().fingerMoved(2, nowhere + Point{5, 0});
    EXPECT_TRUE(layer->isActive(ButtonKind::A)) << "its own finger is still on it";
    input().fingerMoved(1, nowhere);
    EXPECT_EQ(events, "A0 A1 A3 ");
    EXPECT_FALSE(layer->isActive(ButtonKind::B));
}

TEST_F(Buttons, ACancelledFingerLetsGo)
{
    input().fingerDown(1, onA);
    input().cancelAllFingers();
    EXPECT_FALSE(layer->isActive(ButtonKind::A));
}

TEST_F(Buttons, TheMovePairHoldsOneSideAtATime)
{
    layer->setMoveButtonVelocity(2);
    input().fingerDown(1, {100, 50});
    layer->update(0.5F);
    EXPECT_EQ(layer->moveButtonVelocity(), -284);

    layer->setMoveButtonType(MoveButtonType::Smoothed);
    // The same finger crosses from left to right without lifting. Left is released before right is
    // pressed, hence L3 before R0 in the events.
    input().fingerMoved(1, {300, 50});
    for (int frame = 0; frame < 6; ++frame)
        layer->update(frameTime);
    EXPECT_FLOAT_EQ(layer->moveButtonVelocity(), 0.5F);

    input().fingerUp(1);
    layer->update(1);
    EXPECT_EQ(layer->moveButtonVelocity(), 0);
    EXPECT_EQ(events, "L0 L3 R0 R3 ");
}

} // namespace
} // namespace kart
