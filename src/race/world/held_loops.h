#pragma once

#include "engine/actions/action.h"
#include "engine/scene/node.h"
#include "race/world/held_times.h"

#include <vector>

namespace kart {

class HeldLoops;

/// An endless action that only changes how its node looks, and that can wait while the node is out of
/// the frame. While it waits, the rounds of actions pass it by; when it goes on, it first takes the steps
/// that it missed (`HeldLoops`).
class HeldLoop : public engine::ActionOf<HeldLoop, engine::Action>, public HeldTimes::Waiter {
public:
    explicit HeldLoop(engine::Action* loop) : loop_(loop) {}

    const engine::Action& getLoop() const { return *loop_; }

    void start(engine::Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    friend class HeldLoops;

    void catchUp(std::span<const float> roundTimes) override;

    engine::Inner<engine::Action> loop_;
    /// Whether waiting has paused its node, of which it is the only action.
    bool hasPausedNode_ = false;
};

/// Holds the loops of things that wait out of the frame, and lets them catch up exactly, with the times of
/// the rounds of actions that they missed (`HeldTimes`). A loop that is its node's only action pauses the
/// node while it waits, so that a round costs it a flag.
class HeldLoops : public engine::Node {
public:
    static HeldLoops* create(std::size_t roundsKept = HeldTimes::defaultTimesKept)
    {
        return engine::make<HeldLoops>(roundsKept);
    }

    explicit HeldLoops(std::size_t roundsKept);

    /// From the next round on, the loop waits.
    void hold(HeldLoop* loop);
    /// Takes the steps that the loop has missed, and lets it go on from the next round.
    void release(HeldLoop* loop);
    /// Before the loop's node leaves the stage: it stays as it is.
    void forget(HeldLoop* loop);

    void onEnter() override;
    void onExit() override;

private:
    class RoundClock;

    void resumeNodeOf(HeldLoop* loop);

    HeldTimes roundTimes_;
    /// Those that wait, which live until they go on.
    std::vector<engine::Ref<HeldLoop>> held_;
};

} // namespace kart
