/*
 * Counts heap allocations by replacing the global operator new, and demands none during 400 frames
 * of racing and during notes to HeldTimes. Both tests prepare everything first, then remember the
 * counter, run the stretch and compare. In a build with KARTWHEEL_SANITIZE the counter stays at 0,
 * which the tests take as their sign to skip.
 */
#include "app/sound.h"
#include "race/support/equip.h"
#include "race/support/race_fixture.h"
#include "race/world/held_times.h"

#include <cstdlib>

namespace {

std::size_t allocations = 0;

} // namespace

// Counts for the whole test program. The sanitizers bring their own operators, and checks with them.
#ifndef KARTWHEEL_SANITIZE
void* operator new(std::size_t size)
{
    // The default array and nothrow forms end up here and are counted too; the forms for
    // over-aligned types are not.
    ++allocations;
    return std::malloc(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}
#endif

namespace kart {
namespace {

using AllocationTest = support::RaceFixture;

TEST_F(AllocationTest, DrivingJumpingAndSpeedStripsAllocateNothing)
{
    support::equip(ItemCategory::Tire, "tire1");
    support::equip(ItemCategory::Body, "body3");
    support::equip(ItemCategory::Option, "option3");
    start({road(500)
               .racer("enemy1", {200, 100})
               .route("navi0", {{1500, 100}, {3000, 160}, {4500, 100}, {15'000, 100}})
               .surface("speed", 4000, 4300)});
    if (allocations == 0)
        GTEST_SKIP() << "this build does not count allocations";
    // The recorder allocates for each sound that it notes.
    Sound::getInstance()->setIsMuteEffect(true);
    // Brings the race under way, so that what is allocated up to here falls before the count.
    ASSERT_TRUE(driveTo(600));

    const std::size_t before = allocations;
    player()->jump();
    bool wasPushed = false;
    for (int frame = 0; frame < 400; ++frame) {
        step();
        // Remembers the push, which may be over by the last frame. Without it the test could pass
        // without ever reaching the strip at 4000.
        wasPushed = wasPushed || player()->isSpeed;
    }
    EXPECT_EQ(allocations - before, 0U);
    EXPECT_TRUE(wasPushed);
}

/// Counts the steps that it catches up with.
class CountingWaiter : public HeldTimes::Waiter {
public:
    std::size_t steps = 0;

private:
    void catchUp(std::span<const float> times) override { steps += times.size(); }
};

TEST_F(AllocationTest, TimesKeptForWhatWaitsAllocateNothingOnceTheirStorageFillsUp)
{
    if (allocations == 0)
        GTEST_SKIP() << "this build does not count allocations";
    constexpr std::size_t kept = 16;
    HeldTimes times(kept);
    CountingWaiter waiter;
    times.hold(waiter);

    const std::size_t before = allocations;
    // Notes 5 * 16 = 80 times in an object made for 16, so it has to get by without growing.
    for (std::size_t step = 0; step < 5 * kept; ++step)
        times.note(frameTime);
    EXPECT_EQ(allocations - before, 0U);
    // Hands over what is still kept, so the steps are complete only now: all 80, with none lost or
    // counted twice.
    times.release(waiter);
    EXPECT_EQ(waiter.steps, 5 * kept);
}

} // namespace
} // namespace kart
