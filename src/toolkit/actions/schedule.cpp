/*
 * Holds everything a timer needs and hands it to a scheduler when the action fires. `ScheduleOnce`
 * adds no behaviour; it only fills in the timing.
 */
#include "toolkit/actions/schedule.h"

#include "engine/scene/stage.h"

using namespace engine;

namespace kart {

Schedule* Schedule::create(std::string name, Timer::Callback callback, Schedulable* target, Timing timing,
                           bool paused, Scheduler* scheduler)
{
    return make<Schedule>(std::move(name), std::move(callback), target, timing, paused, scheduler);
}

// A null scheduler is replaced here, at construction, so `fire` can use the member without a
// check.
Schedule::Schedule(std::string name, Timer::Callback callback, Schedulable* target, Timing timing,
                   bool paused, Scheduler* scheduler)
    : name_(std::move(name)), callback_(std::move(callback)), timerOwner_(target), timing_(timing),
      paused_(paused), scheduler_(scheduler ? scheduler : &Stage::get().getScheduler())
{
}

void Schedule::fire()
{
    // The name and callback are passed without a move, so the action still has them if it fires
    // again.
    scheduler_->schedule(*timerOwner_, name_, callback_, timing_, paused_);
}

Schedule* ScheduleOnce::create(std::string name, Timer::Callback callback, Schedulable* target, float delay,
                               bool paused, Scheduler* scheduler)
{
    return Schedule::create(std::move(name), std::move(callback), target, Timing::once(delay), paused,
                            scheduler);
}

} // namespace kart
