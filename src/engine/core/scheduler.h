#pragma once

#include "engine/core/object.h"
#include "engine/core/timer.h"

#include <string_view>
#include <vector>

namespace engine {

class Schedulable;
struct ScheduledCall;

/// Hands out time: per-frame updates by ascending priority, then timers in the order they were set.
///
/// It does not own its targets; a target that is destroyed takes its schedules with it. Callbacks
/// may schedule and unschedule freely, and their target lives until they return.
class Scheduler : public Object {
public:
    Scheduler();
    ~Scheduler() override;
    static Scheduler* create() { return make<Scheduler>(); }

    void update(float dt);

    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Calls `target.update` every frame, unless that is scheduled already.
    void scheduleUpdate(Schedulable& target, int priority = 0, bool paused = false);
    /// Starts a timer. If `target` has one of that name running, only its interval changes.
    void schedule(Schedulable& target, std::string_view name, Timer::Callback callback, Timing timing,
                  bool paused = false);

private:
    void admitNewCalls();

    std::vector<Ref<ScheduledCall>> updates_;
    std::vector<Ref<ScheduledCall>> timers_;
    std::vector<Ref<ScheduledCall>> newCalls_;
    float timeScale_ = 1;
};

/// An object that schedulers can call. It knows its own schedules, whichever scheduler runs them.
class Schedulable : public Object {
public:
    Schedulable(const Schedulable&) = delete;

    /// The per-frame step, once scheduled.
    virtual void update(float /*dt*/) {}

    void unschedule(std::string_view name);
    void unscheduleUpdate();
    /// The timers and the per-frame update.
    void unscheduleAll();
    /// Affects the schedules that exist now, not those made later.
    void setSchedulesPaused(bool paused);
    /// Only the per-frame update, if there is one. Its place among the others stays.
    void setUpdatePaused(bool paused);

protected:
    Schedulable();
    ~Schedulable() override;

private:
    friend class Scheduler;

    ScheduledCall* findCall(std::string_view name) const;
    void adopt(ScheduledCall* call);

    std::vector<Ref<ScheduledCall>> calls_;
};

} // namespace engine
