/*
 * Holds a list of countdowns keyed by object id: starting adds one, ticking lowers them together
 * and drops those that have run out.
 */
#include "race/karts/cooldowns.h"

#include <algorithm>

namespace kart {

Cooldowns::Cooldowns()
{
    constexpr std::size_t usualCount = 8;
    timers_.reserve(usualCount);
}

void Cooldowns::start(const engine::Object& object, float seconds)
{
    // Dropping the old timer first keeps one per id, so a restart with a shorter time really ends
    // sooner.
    std::erase_if(timers_, [&](const Timer& timer) { return timer.id == object.getId(); });
    timers_.push_back({object.getId(), seconds});
}

bool Cooldowns::isRunning(const engine::Object& object) const
{
    return std::ranges::any_of(timers_, [&](const Timer& timer) { return timer.id == object.getId(); });
}

void Cooldowns::tick(float dt)
{
    for (Timer& timer : timers_)
        timer.secondsLeft -= dt;
    std::erase_if(timers_, [](const Timer& timer) { return timer.secondsLeft <= 0; });
}

} // namespace kart
