/*
 * Keeps one shared list of step times for everything that waits, and gives each waiter only an
 * index into it, so holding one more costs no second list.
 */
#include "race/world/held_times.h"

#include <algorithm>

namespace kart {

HeldTimes::HeldTimes(std::size_t timesKept)
{
    times_.reserve(timesKept);
}

void HeldTimes::hold(Waiter& waiter)
{
    if (waiter.isHeld_)
        return;
    waiter.isHeld_ = true;
    // With 5 times noted, a waiter held now gets 5, so a release before the next step hands it an
    // empty span.
    waiter.heldSince_ = times_.size();
    held_.push_back(&waiter);
}

void HeldTimes::release(Waiter& waiter)
{
    if (!waiter.isHeld_)
        return;
    waiter.catchUp(std::span(times_).subspan(waiter.heldSince_));
    forget(waiter);
}

void HeldTimes::forget(Waiter& waiter)
{
    if (!waiter.isHeld_)
        return;
    waiter.isHeld_ = false;
    std::erase(held_, &waiter);
    // The waiters' indexes point into the times, so these can go only once nobody is left to read
    // them.
    if (held_.empty())
        times_.clear();
}

void HeldTimes::forgetAll()
{
    for (Waiter* waiter : held_)
        waiter->isHeld_ = false;
    held_.clear();
    times_.clear();
}

void HeldTimes::note(float dt)
{
    if (held_.empty())
        return;
    if (times_.size() == times_.capacity()) {
        for (Waiter* waiter : held_) {
            waiter->catchUp(std::span(times_).subspan(waiter->heldSince_));
            waiter->heldSince_ = 0;
        }
        times_.clear();
    }
    times_.push_back(dt);
}

} // namespace kart
