/*
 * Runs per-frame updates, then timers, for targets that may come and go during the walk. Each
 * ScheduledCall is held by both the scheduler and its target; clearing its target ends it for
 * both, and each side drops it from its own lists later. New calls wait in newCalls_ until update
 * admits them.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <optional>
#include <string>

namespace engine {

/// Shared by a target and its scheduler, so that either can end it without knowing the other.
struct ScheduledCall : Object {
    ScheduledCall(Schedulable& owner, bool startsPaused) : target(&owner), paused(startsPaused) {}

    bool isOver() const { return !target || (timer && timer->isFinished()); }

    Schedulable* target; ///< Null once unscheduled.
    bool paused;
    int priority = 0;
    std::string name;           ///< Empty for the per-frame update.
    std::optional<Timer> timer; ///< Empty for the per-frame update.
};

namespace {

void dropEnded(std::vector<Ref<ScheduledCall>>& calls)
{
    std::erase_if(calls, [](const auto& call) { return call->isOver(); });
}

void run(const std::vector<Ref<ScheduledCall>>& calls, float dt)
{
    for (ScheduledCall* call : calls) {
        // An earlier callback in this walk may have paused or ended the call. A paused timer gets
        // no tick, so it gathers no time.
        if (call->paused || call->isOver())
            continue;
        // Keeps the target alive while its own callback runs, even if that callback lets go of the
        // last other owner.
        const Ref<Schedulable> target = call->target;
        if (call->timer)
            call->timer->tick(dt);
        else
            target->update(dt);
    }
}

} // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler()
{
    // Targets may outlive the scheduler and still hold these calls, so they are marked as over.
    for (const auto* calls : {&updates_, &timers_, &newCalls_}) {
        for (ScheduledCall* call : *calls)
            call->target = nullptr;
    }
}

void Scheduler::update(float dt)
{
    // A callback may release the last other reference to the scheduler.
    const Ref<Scheduler> keepAlive = this;
    dt *= timeScale_;
    for (auto* calls : {&updates_, &timers_}) {
        // Admitting before each list lets a timer scheduled during an update tick in the same
        // frame, while an update scheduled by either kind of call waits for the next.
        admitNewCalls();
        run(*calls, dt);
        dropEnded(*calls);
    }
}

void Scheduler::scheduleUpdate(Schedulable& target, int priority, bool paused)
{
    if (target.findCall({}))
        return;
    auto* call = make<ScheduledCall>(target, paused);
    call->priority = priority;
    target.adopt(call);
    newCalls_.emplace_back(call);
}

void Scheduler::schedule(Schedulable& target, std::string_view name, Timer::Callback callback, Timing timing,
                         bool paused)
{
    if (ScheduledCall* running = target.findCall(name); running && running->timer) {
        // A running timer of that name keeps its callback and pause state; only the interval is
        // changed.
        running->timer->setInterval(timing.interval);
        return;
    }
    auto* call = make<ScheduledCall>(target, paused);
    call->name = name;
    call->timer.emplace(std::move(callback), timing);
    target.adopt(call);
    newCalls_.emplace_back(call);
}

// New calls wait in a list of their own, so that a callback never changes a list that is being walked.
void Scheduler::admitNewCalls()
{
    const auto runsBefore = [](const auto& a, const auto& b) { return a->priority < b->priority; };
    for (const auto& call : newCalls_) {
        if (call->timer)
            timers_.push_back(call);
        else
            updates_.insert(std::upper_bound(updates_.begin(), updates_.end(), call, runsBefore), call);
    }
    newCalls_.clear();
}

Schedulable::Schedulable() = default;

Schedulable::~Schedulable()
{
    // Calls hold a raw pointer to this object, which must be cleared before it dangles.
    unscheduleAll();
}

void Schedulable::unschedule(std::string_view name)
{
    // The call may be the one now running. Clearing its target leaves the scheduler's reference in
    // place, so the call lives until the walk is over.
    if (ScheduledCall* call = findCall(name))
        call->target = nullptr;
    dropEnded(calls_);
}

void Schedulable::unscheduleUpdate()
{
    unschedule({});
}

void Schedulable::unscheduleAll()
{
    for (ScheduledCall* call : calls_)
        call->target = nullptr;
    calls_.clear();
}

void Schedulable::setSchedulesPaused(bool paused)
{
    for (ScheduledCall* call : calls_)
        call->paused = paused;
}

void Schedulable::setUpdatePaused(bool paused)
{
    if (ScheduledCall* call = findCall({}))
        call->paused = paused;
}

ScheduledCall* Schedulable::findCall(std::string_view name) const
{
    for (ScheduledCall* call : calls_) {
        // Ended calls are passed over, so a finished timer's name can be scheduled afresh.
        if (!call->isOver() && call->name == name)
            return call;
    }
    return nullptr;
}

void Schedulable::adopt(ScheduledCall* call)
{
    // Finished timers are cleared out here, or a target that keeps scheduling short ones would
    // gather them.
    dropEnded(calls_);
    calls_.emplace_back(call);
}

} // namespace engine
