/*
 * Adds up the time fed in and calls back once the current wait is over.
 */
#include "engine/core/timer.h"

namespace engine {

void Timer::tick(float dt)
{
    if (!started_) {
        started_ = true;
        return;
    }
    if (isFinished())
        return;

    elapsed_ += dt;
    const bool delayed = calls_ == 0 && timing_.delay > 0;
    if (elapsed_ < (delayed ? timing_.delay : timing_.interval))
        return;

    const float passed = elapsed_;
    // Time beyond the delay counts towards the next interval: a delay of 1 reached at 1.25 leaves
    // 0.25.
    elapsed_ = delayed ? elapsed_ - timing_.delay : 0;
    ++calls_;
    callback_(passed);
}

} // namespace engine
