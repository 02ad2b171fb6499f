/*
 * Sends finger events to a joystick and checks the velocity it reports and where its thumb is
 * drawn. The disc is 200 wide with its corner at (50, 50), which puts its centre at (150, 150).
 */
#include "toolkit/widget_fixture.h"
#include "toolkit/widgets/vokt_joystick.h"

using namespace engine;
using namespace kart;

namespace {

class Joystick : public WidgetFixture {
protected:
    static constexpr Point center{150, 150};

    Joystick()
    {
        addPicture("disc.png", 200, 200);
        stick = show(VoktJoystick::create({50, 50}, "disc.png", 100, "disc.png", 60));
    }

    Point thumb() const { return stick->getJoyStickThumb()->getPosition(); }

    VoktJoystick* stick = nullptr;
};

TEST_F(Joystick, DeflectsUpToTheRimWhileTheThumbStopsShorter)
{
    const struct {
        Point finger, velocity, thumb;
    } cases[] = {
        {{250, 150}, {1, 0}, {210, 150}},
        {{400, 150}, {1, 0}, {210, 150}},
        {{150, 200}, {0, 0.5F}, {150, 200}},
        {{30, -10}, {-0.6F, -0.8F}, {114, 102}},
    };
    input().fingerDown(1, center);
    for (const auto& c : cases) {
        input().fingerMoved(1, c.finger);
        EXPECT_TRUE(isNear(stick->velocity, c.velocity));
        EXPECT_TRUE(isNear(thumb(), c.thumb));
    }
}

TEST_F(Joystick, FollowsOnlyTheLatestFingerThatCameDownOnTheDisc)
{
    // At 100.01 from the centre this finger misses the disc, while the next one, at exactly 100,
    // counts.
    input().fingerDown(1, {250.01F, 150});
    EXPECT_FALSE(stick->getIsPressed());
    input().fingerDown(2, {250, 150});
    input().fingerMoved(1, {150, 100});
    input().fingerUp(1);
    EXPECT_EQ(stick->velocity, (Point{1, 0}));

    input().fingerDown(3, {100, 150});
    // Finger 3 has taken over by now, so lifting finger 2 must not centre the stick.
    input().fingerUp(2);
    EXPECT_EQ(stick->velocity, (Point{-0.5F, 0}));
}

TEST_F(Joystick, CentresWhenLiftedCancelledOrReset)
{
    const std::function<void()> releases[] = {[&] { input().fingerUp(1); }, [&] { input().cancelFinger(1); },
                                              [&] { stick->reset(); }};
    for (const auto& release : releases) {
        input().fingerDown(1, {200, 200});
        ASSERT_TRUE(stick->getIsPressed());
        release();
        // A move after the release must not take hold again, which matters most for `reset`, where
        // the finger is still down.
        input().fingerMoved(1, {210, 210});
        EXPECT_FALSE(stick->getIsPressed());
        EXPECT_EQ(stick->velocity, Point{});
        EXPECT_EQ(thumb(), center);
    }
}

} // namespace
