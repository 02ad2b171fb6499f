/*
 * Drives the courses in full sessions and checks what shows only over time: gaps in the picture,
 * races that cannot be finished, lost graphics state and growing memory. A RaceDriver steps the
 * race while a Navigator presses the buttons, both on the same session, so a driver's scope ends
 * before buttons are pressed. The verdicts come from comparing pictures, records or counts taken
 * at different moments.
 */
#include "drive/navigator.h"
#include "drive/race_driver.h"
#include "drive/race_setup.h"
#include "engine/render/image.h"
#include "engine/tilemap/tile_layer.h"
#include "race/world/map_chain.h"
#include "screens/splash_scene.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>

#ifdef KARTWHEEL_SANITIZE
#include <sanitizer/allocator_interface.h>
#endif

using namespace engine;
using namespace drive;

namespace {

std::size_t heapBytes()
{
#ifdef KARTWHEEL_SANITIZE
    // The sanitizer puts its own allocator in place of malloc, whose statistics would then say
    // nothing about the heap.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped directly and are missing from uordblks, so hblkhd has to be added.
    return heap.uordblks + heap.hblkhd;
#endif
}

SessionOptions optionsAt(int framesPerSecond)
{
    return {{KARTWHEEL_ASSETS_DIR, ""}, framesPerSecond};
}

void driveFor(RaceDriver& driver, float seconds)
{
    // The end is fixed once, before the first step, and the last step may overshoot it.
    for (const float end = driver.getElapsed() + seconds; driver.getElapsed() < end;)
        driver.step();
}

bool areSame(const Image& a, const Image& b)
{
    return std::ranges::equal(a.getPixels(), b.getPixels());
}

int largestDifference(const Image& a, const Image& b)
{
    int largest = 0;
    // Alpha is left out of the comparison, and `b` must have at least as many pixels as `a`.
    for (std::size_t i = 0; i < a.getPixels().size(); ++i) {
        const Rgba p = a.getPixels()[i];
        const Rgba q = b.getPixels()[i];
        largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
    return largest;
}

class EveryCourse : public testing::TestWithParam<int> {};

// Range leaves out its end, so the courses are 1 to 9.
INSTANTIATE_TEST_SUITE_P(, EveryCourse, testing::Range(1, 10), testing::PrintToStringParamName());

TEST_P(EveryCourse, NoneOfTheBackdropIsMissingWhereItIsLeftOut)
{
    Session session(optionsAt(30), straightToRace(GetParam()));
    kart::GameScene& race = goToCountdown(session);
    const auto pictureWithGroundAt = [&](std::uint8_t opacity) {
        // The visible maps are asked for at each call, since they can change as the race moves on.
        for (const kart::CourseMap* map : race.getMapChain().getVisibleMapAry())
            map->getLayers().front()->setOpacity(opacity);
        return session.picture();
    };

    RaceDriver driver(session, race);
    for (int look = 0; look < 4; ++look) {
        driveFor(driver, 9);
        // Ground that lets the least bit through hides nothing.
        const Image overWholeBackdrop = pictureWithGroundAt(254);
        // At 254 of 255 the backdrop shifts a channel by about one level, so 4 leaves room for
        // rounding, while a piece missing in plain view would usually differ far more. Taking this
        // picture second also leaves the ground at 255 for the drive that follows.
        EXPECT_LE(largestDifference(pictureWithGroundAt(255), overWholeBackdrop), 4) << driver.getElapsed();
    }
}

TEST_P(EveryCourse, AllFourRacersFinishAndDoSoAgainAfterARetry)
{
#ifdef KARTWHEEL_SANITIZE
    GTEST_SKIP() << "both compilers drive the same races";
#endif
    for (const int framesPerSecond : {30, 60}) {
        SCOPED_TRACE(std::to_string(framesPerSecond) + " frames a second");
        Session session(optionsAt(framesPerSecond), straightToRace(GetParam(), KartClass::Level));
        // The same scene object serves all three races, so this reference must stay valid through
        // both retries.
        kart::GameScene& race = goToCountdown(session);
        ASSERT_TRUE(RaceDriver(session, race).finish().haveAllFinished());

        Navigator go(session);
        go.watchResult();
        go.press("btn_retry3.png");
        {
            RaceDriver brokenOff(session, race);
            driveFor(brokenOff, 30);
        }
        go.press("btn_retry.png");
        const RaceRecord record = RaceDriver(session, race).finish();
        EXPECT_TRUE(record.haveAllFinished());
        EXPECT_GT(record.firstRivalSeconds, 30) << "the rivals have started anew";
    }
}

TEST_P(EveryCourse, LooksTheSameAfterTheContextIsLostInTheMiddleOfTheRace)
{
    Session session(optionsAt(30), straightToRace(GetParam()));
    RaceDriver driver(session, goToCountdown(session));
    const Image start = session.picture();
    driveFor(driver, 15);
    const Image before = session.picture();
    // If the drive had not changed the picture, a match after the loss would prove little.
    ASSERT_FALSE(areSame(before, start));

    session.application().enterBackground();
    session.loseContext();
    session.application().enterForeground();
    EXPECT_TRUE(areSame(session.picture(), before));

    driveFor(driver, 1);
    EXPECT_FALSE(areSame(session.picture(), before));
}

TEST_P(EveryCourse, TwentyVisitsDoNotGrowMemory)
{
    Session session(optionsAt(25), kart::SplashScene::scene);
    saveEverything();
    Navigator go(session);
    go.press("btn_start.png");
    const auto visit = [&] {
        go.startCourse(GetParam());
        {
            RaceDriver driver(session, goToCountdown(session));
            driveFor(driver, 2);
        }
        go.press("btn_pause.png");
        // A visit ends where startCourse() can begin again, which lets it be repeated.
        go.press("btn_course_selection.png");
    };

    // The first visits fill the caches.
    visit();
    visit();
    const std::size_t objects = Object::liveCount();
    const std::size_t bytes = heapBytes();
    // Counting starts at 2 for the visits above, which leaves 18 measured ones. A leak of 4 KiB a
    // visit would add 72 KiB and exceed the slack of 64 KiB.
    for (int visits = 2; visits < 20; ++visits)
        visit();

    // The allocator counts some of its spare blocks as in use.
    constexpr std::size_t slack = 64 * 1024;
    EXPECT_EQ(Object::liveCount(), objects);
    EXPECT_LE(heapBytes(), bytes + slack);
}

} // namespace
