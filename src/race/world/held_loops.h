#pragma once

#include "engine/actions/action.h"
#include "engine/scene/node.h"

#include <vector>

namespace kart {

class HeldLoops;

/// An endless action that only changes how its node looks, and that can wait while the node is out of
/// the frame. While it waits, the rounds of actions pass it by; when it goes on, it first takes the steps
/// that it missed (`HeldLoops`).
class HeldLoop : public engine::ActionOf<HeldLoop, engine::Action> {
public:
    explicit HeldLoop(engine::Action* loop) : loop_(loop) {}

    const engine::Action& getLoop() const { return *loop_; }
    bool isHeld() const { return isHeld_; }

    void start(engine::Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    friend class HeldLoops;

    void catchUp(const std::vector<float>& roundTimes);

    engine::Inner<engine::Action> loop_;
    bool isHeld_ = false;
    /// Whether waiting has paused its node, of which it is the only action.
    bool hasPausedNode_ = false;
    /// The first of the round times that it has missed.
    std::size_t heldSince_ = 0;
};

/// Holds the loops of things that wait out of the frame, and lets them catch up exactly.
///
/// An action sums the times of its steps in floats, so no state worked out from a clock matches the one
/// that it reaches step by step. So this node keeps the time of each round of actions since the oldest
/// loop that waits was held, and a loop that goes on takes the steps that it missed one by one, with
/// those times: it reaches, to the bit, the state that it would have had. A loop that is its node's only
/// action pauses the node while it waits, so that a round costs it a flag.
///
/// The times are kept in storage reserved once. Should it fill up, every loop that waits catches up at
/// once, and the times start again.
class HeldLoops : public engine::Node {
public:
    static HeldLoops* create(std::size_t roundsKept = defaultRoundsKept)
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

    /// About nine minutes at 60 frames a second.
    static constexpr std::size_t defaultRoundsKept = 1 << 15;

private:
    class RoundClock;

    void noteRound(float dt);
    void letGo(HeldLoop* loop);

    std::vector<float> roundTimes_;
    std::vector<engine::Ref<HeldLoop>> held_;
};

} // namespace kart
