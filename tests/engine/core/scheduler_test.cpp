/*
 * Checks when updates, timers and notifications are called, and when they must not be. Most tests
 * let the stage run frames with step and then compare what the callbacks recorded; one drives a
 * scheduler of its own by calling update directly. Changes made from inside a callback, such as
 * rescheduling or removing an observer, must take effect without upsetting the round in progress.
 */
#include "engine/core/scheduler.h"

#include "engine/actions/actions.h"
#include "engine/core/notification_center.h"
#include "support/stage_fixture.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using Scheduling = support::StageFixture;

// Hands its updates to a function; scheduleUpdate must still be called before any arrive.
struct Updater : Node {
    explicit Updater(std::function<void(float)> function) : onUpdate(std::move(function)) {}
    void update(float dt) override { onUpdate(dt); }
    std::function<void(float)> onUpdate;
};

TEST_F(Scheduling, AFrameRunsActionsThenUpdatesByPriorityThenTimers)
{
    std::string order;
    scene().schedule("timer", [&](float) { order += 't'; });
    show(make<Updater>([&](float) { order += '2'; }))->scheduleUpdate(2);
    show(make<Updater>([&](float) { order += '1'; }))->scheduleUpdate(-1);
    step();
    EXPECT_EQ(order, "12") << "a timer's first tick only starts it";

    order.clear();
    scene().runAction(CallFunc::create([&] { order += 'a'; }));
    step();
    EXPECT_EQ(order, "a12t");
}

TEST_F(Scheduling, ATimerWaitsItsDelayThenRepeatsAtItsInterval)
{
    std::vector<int> frames;
    int frame = 0;
    // The values are an interval of 1, 2 repeats and a delay of 0.5. Frame 0 starts the timer,
    // frame 2 completes the delay, and calls then follow every four frames: one and two repeats
    // make three.
    scene().schedule("count", [&](float) { frames.push_back(frame); }, {1.0F, 2, 0.5F});
    for (; frame < 30; ++frame)
        step(1, 0.25F);
    EXPECT_THAT(frames, ElementsAre(2, 6, 10));
}

TEST_F(Scheduling, AOneShotCanScheduleItselfAgain)
{
    int calls = 0;
    // The callback schedules itself under the key it is running for, so ending the old timer must
    // not take the new one with it.
    Timer::Callback again = [&](float) {
        if (++calls < 3)
            scene().scheduleOnce("again", again, 0.1F);
    };
    scene().scheduleOnce("again", again, 0.1F);
    runFor(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(Scheduling, ANodeOnAnotherSchedulerRunsOnlyByItAndOnlyWhileOnStage)
{
    const Ref<Scheduler> own = Scheduler::create();
    float time = 0;
    // The reference keeps the node alive once it has left the stage, so the second update is
    // withheld from a living node.
    const Ref<Node> node = show(make<Updater>([&](float dt) { time += dt; }));
    node->setScheduler(own);
    node->scheduleUpdate();
    step(5);
    own->update(2);
    node->removeFromParent(false);
    own->update(3);
    EXPECT_EQ(time, 2);
}

TEST_F(Scheduling, ADestroyedTargetIsNeverCalled)
{
    int calls = 0;
    stage().getScheduler().schedule(*Node::create(), "orphan", [&](float) { ++calls; }, {});
    step(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(Scheduling, TheStageScalesAndPausesTime)
{
    float time = 0;
    show(make<Updater>([&](float dt) { time += dt; }))->scheduleUpdate();
    stage().setTimeScale(0.5F);
    step(1, 1);
    stage().pause();
    step(1, 1);
    stage().resume();
    // The first frame after a resume adds nothing, however long it was. The total is 0.5 before
    // the pause and 0.5 after it.
    step(1, 100);
    step(1, 1);
    EXPECT_EQ(time, 1);
}

TEST_F(Scheduling, AnObserverRemovedDuringAPostIsNotCalled)
{
    NotificationCenter& center = NotificationCenter::get();
    int first = 0;
    int second = 0;
    // The first observer is called first and removes the second while the post is still under way.
    // The addresses of the two counters serve as the observers' identities.
    center.addObserver(&first, "news", [&] {
        ++first;
        center.removeObservers(&second);
    });
    center.addObserver(&second, "news", [&] { ++second; });
    center.post("other");
    center.post("news");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

} // namespace
} // namespace engine
