#include "race/world/held_loops.h"

#include "engine/actions/composite_actions.h"
#include "support/stage_fixture.h"

#include <array>

namespace kart {
namespace {

using namespace engine;

class HeldLoopsTest : public support::StageFixture {
protected:
    static constexpr std::size_t roundsKept = 8;

    /// Round times that change from round to round, so that no two sums of them agree by chance.
    static float roundTimeOf(int round) { return static_cast<float>(1 + round % 7) / 240; }

    static RepeatForever* endlessWait() { return RepeatForever::create(DelayTime::create(0.3F)); }

    static float elapsedOf(const Action& loop)
    {
        return dynamic_cast<const RepeatForever&>(loop).getInnerAction().getElapsed();
    }
};

TEST_F(HeldLoopsTest, LoopsThatWaitThroughSeveralFillsOfTheTimesCatchUpAsIfTheyHadRunAllAlong)
{
    HeldLoops* heldLoops = show(HeldLoops::create(roundsKept));
    // Each waits for a while of its own, in which the times fill up several times, against one that runs.
    struct Pair {
        int holdAt;
        int releaseAt;
        HeldLoop* held = nullptr;
        const Action* running = nullptr;
    };
    std::array pairs{Pair{3, 40}, Pair{10, 57}};
    for (Pair& pair : pairs) {
        pair.held = HeldLoop::create(endlessWait());
        show(Node::create())->runAction(pair.held);
        Action* running = endlessWait();
        show(Node::create())->runAction(running);
        pair.running = running;
    }

    for (int round = 0; round < 70; ++round) {
        for (const Pair& pair : pairs) {
            if (round == pair.holdAt)
                heldLoops->hold(pair.held);
            if (round == pair.releaseAt)
                heldLoops->release(pair.held);
            if (!pair.held->isHeld()) {
                EXPECT_EQ(elapsedOf(pair.held->getLoop()), elapsedOf(*pair.running)) << "round " << round;
            }
        }
        step(1, roundTimeOf(round));
    }
    EXPECT_GT(pairs[1].releaseAt - pairs[0].holdAt, static_cast<int>(4 * roundsKept));
}

} // namespace
} // namespace kart
