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
    if (!isHeld_)
        loop_->step(dt);
}

void HeldLoop::catchUp(const std::vector<float>& roundTimes)
{
    for (auto time = roundTimes.begin() + static_cast<std::ptrdiff_t>(heldSince_); time != roundTimes.end();
         ++time)
        loop_->step(*time);
    heldSince_ = roundTimes.size();
}

/// Steps in every round of actions, with the round's time.
class HeldLoops::RoundClock : public ActionOf<RoundClock, Action> {
public:
    explicit RoundClock(HeldLoops& loops) : loops_(&loops) {}

    void step(float dt) override { loops_->noteRound(dt); }
    bool isDone() const override { return false; }

private:
    HeldLoops* loops_;
};

HeldLoops::HeldLoops(std::size_t roundsKept)
{
    roundTimes_.reserve(roundsKept);
}

void HeldLoops::hold(HeldLoop* loop)
{
    if (loop->isHeld_)
        return;
    loop->isHeld_ = true;
    loop->heldSince_ = roundTimes_.size();
    held_.emplace_back(loop);
    Node* node = loop->getTarget();
    loop->hasPausedNode_ = node && node->getNumberOfRunningActions() == 1;
    if (loop->hasPausedNode_)
        node->pause();
}

void HeldLoops::release(HeldLoop* loop)
{
    if (!loop->isHeld_)
        return;
    loop->catchUp(roundTimes_);
    letGo(loop);
}

void HeldLoops::forget(HeldLoop* loop)
{
    if (loop->isHeld_)
        letGo(loop);
}

void HeldLoops::letGo(HeldLoop* loop)
{
    loop->isHeld_ = false;
    if (std::exchange(loop->hasPausedNode_, false))
        loop->getTarget()->resume();
    const Ref<HeldLoop> keepAlive = loop;
    std::erase(held_, keepAlive);
    if (held_.empty())
        roundTimes_.clear();
}

void HeldLoops::onEnter()
{
    Node::onEnter();
    if (getNumberOfRunningActions() == 0)
        runAction(RoundClock::create(*this));
}

void HeldLoops::onExit()
{
    Node::onExit();
    for (HeldLoop* loop : held_)
        loop->isHeld_ = loop->hasPausedNode_ = false;
    held_.clear();
    roundTimes_.clear();
}

void HeldLoops::noteRound(float dt)
{
    if (held_.empty())
        return;
    if (roundTimes_.size() == roundTimes_.capacity()) {
        for (HeldLoop* loop : held_) {
            loop->catchUp(roundTimes_);
            loop->heldSince_ = 0;
        }
        roundTimes_.clear();
    }
    roundTimes_.push_back(dt);
}

} // namespace kart
