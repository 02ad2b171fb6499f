#pragma once

#include "engine/actions/action.h"
#include "engine/core/scheduler.h"

#include <string>

namespace kart {

/// Starts a timer when a sequence reaches it. The timer belongs to `target`, which must outlive the
/// action and can stop the timer by its name. A null scheduler means the stage's.
class Schedule : public engine::ActionOf<Schedule, engine::InstantAction> {
public:
    static Schedule* create(std::string name, engine::Timer::Callback callback, engine::Schedulable* target,
                            engine::Timing timing, bool paused = false,
                            engine::Scheduler* scheduler = nullptr);
    Schedule(std::string name, engine::Timer::Callback callback, engine::Schedulable* target,
             engine::Timing timing, bool paused, engine::Scheduler* scheduler);

private:
    void fire() override;

    std::string name_;
    engine::Timer::Callback callback_;
    engine::Schedulable* timerOwner_;
    engine::Timing timing_;
    bool paused_;
    engine::Ref<engine::Scheduler> scheduler_;
};

/// A `Schedule` whose callback runs once, after a delay.
struct ScheduleOnce {
    static Schedule* create(std::string name, engine::Timer::Callback callback, engine::Schedulable* target,
                            float delay, bool paused = false, engine::Scheduler* scheduler = nullptr);
};

} // namespace kart
