#include "race/world/repeating_looks.h"

#include "race/world/map_chain.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace kart {

/// Repeats a wait of the length of a round, as the stage would repeat the round itself.
class RepeatingLooks::Clock : public RepeatForever {
public:
    explicit Clock(float duration) : RepeatForever(DelayTime::create(duration)) {}

    float getDuration() const { return getInnerAction().getDuration(); }
    /// How many rounds of actions have stepped it: until one has, a loop shows what its sprite had.
    std::uint64_t getSteps() const { return steps_; }
    bool hasStepped() const { return steps_ > 0; }

    void step(float dt) override
    {
        RepeatForever::step(dt);
        ++steps_;
    }

    /// How many loops follow it.
    std::size_t loops = 0;

private:
    std::uint64_t steps_ = 0;
};

RepeatingLooks::RepeatingLooks(const MapChain& chain)
    : chain_(chain), loopsByMap_(chain.getTiledMapAry().size())
{
}

void RepeatingLooks::loop(const CourseMap* map, Sprite* sprite, IntervalAction* round)
{
    std::vector<Loop>& loops = loopsByMap_[map->getIndex()];
    const auto existing =
        std::ranges::find(loops, sprite, [](const Loop& loop) { return loop.sprite.get(); });
    Clock* clock = clockFor(round->getDuration());
    ++clock->loops;
    if (existing == loops.end()) {
        loops.push_back({sprite, round, clock, 0});
        return;
    }
    if (--existing->clock->loops == 0) {
        stopAction(existing->clock);
        std::erase(clocks_, Ref<Clock>(existing->clock));
    }
    existing->round = round;
    existing->clock = clock;
    existing->shownAtStep = 0;
}

/// Loops that begin before the same round of actions, and whose rounds last alike, share a clock.
RepeatingLooks::Clock* RepeatingLooks::clockFor(float duration)
{
    const auto fresh = std::ranges::find_if(clocks_, [duration](const Clock* clock) {
        return !clock->hasStepped() && clock->getDuration() == duration;
    });
    if (fresh != clocks_.end())
        return *fresh;
    auto* clock = make<Clock>(duration);
    runAction(clock);
    return clocks_.emplace_back(clock);
}

void RepeatingLooks::showNearScreen()
{
    const std::vector<CourseMap*>& visible = chain_.getVisibleMapAry();
    if (visible.empty())
        return;
    const auto [first, last] = std::ranges::minmax(visible, {}, &CourseMap::getIndex);
    const std::size_t from = first->getIndex() > 0 ? first->getIndex() - 1 : 0;
    const std::size_t to = std::min(last->getIndex() + 1, loopsByMap_.size() - 1);
    for (std::size_t index = from; index <= to; ++index) {
        for (Loop& loop : loopsByMap_[index])
            show(loop);
    }
}

void RepeatingLooks::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void RepeatingLooks::update(float /*dt*/)
{
    showNearScreen();
}

/// The round takes its first step, which takes no time, and then one of all the time that the clock has
/// summed in this round: a float sum that no sum worked out afresh would repeat.
void RepeatingLooks::show(Loop& loop) const
{
    if (std::exchange(loop.shownAtStep, loop.clock->getSteps()) == loop.clock->getSteps())
        return;
    loop.round->start(loop.sprite);
    loop.round->step(0);
    loop.round->step(loop.clock->getInnerAction().getElapsed());
}

} // namespace kart
