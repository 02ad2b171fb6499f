/*
 * Lets endless loops sit out rounds of actions while they are held, and replays those rounds
 * afterwards. A clock action on the `HeldLoops` node notes the time of each round that it is
 * stepped in. `release` has the loop take its missed steps, while `forget` leaves it as it is.
 * `held_` keeps a reference to a waiting loop until one of the two, or the exit of the `HeldLoops`
 * node, removes it.
 */
#include "race/world/held_loops.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace kart {

void HeldLoop::start(Node* target)
{
    Action::start(target);
    loop_->start(target);
}

void HeldLoop::step(float dt)
{
    // A node that waits is stepped only if something has resumed it since, such as the end of a pause.
    if (!isHeld())
        loop_->step(dt);
}

void HeldLoop::catchUp(std::span<const float> roundTimes)
{
    // One step for each missed round, not one for their sum, so that the loop gets the same steps
    // as if it had never waited.
    for (const float time : roundTimes)
        loop_->step(time);
}

/// Steps in every round of actions, with the round's time.
class HeldLoops::RoundClock : public ActionOf<RoundClock, Action> {
public:
    explicit RoundClock(HeldTimes& times) : times_(&times) {}

    void step(float dt) override { times_->note(dt); }
    bool isDone() const override { return false; }

private:
    HeldTimes* times_;
};

HeldLoops::HeldLoops(std::size_t roundsKept) : roundTimes_(roundsKept) {}

void HeldLoops::hold(HeldLoop* loop)
{
    if (loop->isHeld())
        return;
    roundTimes_.hold(*loop);
    held_.emplace_back(loop);
    Node* node = loop->getTarget();
    // With another action on the node, a pause would stop that one too, so the loop then waits
    // just by skipping its own steps.
    loop->hasPausedNode_ = node && node->getNumberOfRunningActions() == 1;
    if (loop->hasPausedNode_)
        node->pause();
}

void HeldLoops::release(HeldLoop* loop)
{
    if (!loop->isHeld())
        return;
    roundTimes_.release(*loop);
    resumeNodeOf(loop);
}

void HeldLoops::forget(HeldLoop* loop)
{
    if (!loop->isHeld())
        return;
    roundTimes_.forget(*loop);
    resumeNodeOf(loop);
}

void HeldLoops::resumeNodeOf(HeldLoop* loop)
{
    if (std::exchange(loop->hasPausedNode_, false))
        loop->getTarget()->resume();
    // Comes last, since it may drop the final reference to the loop.
    std::erase(held_, Ref<HeldLoop>(loop));
}

void HeldLoops::onEnter()
{
    Node::onEnter();
    // A second clock would note each round twice.
    if (getNumberOfRunningActions() == 0)
        runAction(RoundClock::create(roundTimes_));
}

void HeldLoops::onExit()
{
    Node::onExit();
    roundTimes_.forgetAll();
    for (HeldLoop* loop : held_)
        loop->hasPausedNode_ = false;
    held_.clear();
}

} // namespace kart
