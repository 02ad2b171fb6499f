/*
 * Turns the time since start into progress from 0 to 1, holding it at 1 when a step overshoots.
 */
#include "engine/actions/action.h"

#include <algorithm>
#include <limits>

namespace engine {

IntervalAction::IntervalAction(float duration)
    : FiniteAction(std::max(std::numeric_limits<float>::epsilon(), duration))
{
}

void IntervalAction::start(Node* target)
{
    FiniteAction::start(target);
    elapsed_ = 0;
    firstStep_ = true;
}

void IntervalAction::step(float dt)
{
    if (!firstStep_)
        elapsed_ += dt;
    firstStep_ = false;
    update(std::clamp(elapsed_ / getDuration(), 0.0F, 1.0F));
}

} // namespace engine
