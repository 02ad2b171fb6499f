#pragma once

#include <span>
#include <vector>

namespace kart {

/// The times of the steps that things waiting out of the frame miss, so that each catches up exactly.
///
/// The times sum in floats, so no state worked out from a clock matches the one that steps reach one by
/// one. So this keeps the time of every step from the one in which the oldest of those that wait began
/// to, and only while something waits; one that goes on takes the steps that it missed one by one, with
/// those times, and reaches, to the bit, the state that it would have had. The times are kept in storage
/// reserved once. Should it fill up, everything that waits catches up at once, and the times start again.
class HeldTimes {
public:
    /// What can wait, and catch up.
    class Waiter {
    public:
        virtual ~Waiter() = default;

        bool isHeld() const { return isHeld_; }

    protected:
        /// Takes the steps, one by one, that it has missed so far: perhaps not all that it will have missed.
        virtual void catchUp(std::span<const float> times) = 0;

    private:
        friend class HeldTimes;

        bool isHeld_ = false;
        /// The first of the times that it has missed.
        std::size_t heldSince_ = 0;
    };

    explicit HeldTimes(std::size_t timesKept);

    /// From the next step on, it misses the steps.
    void hold(Waiter& waiter);
    /// Catches up with the steps that it has missed, and lets it go on from the next step.
    void release(Waiter& waiter);
    /// It goes on as it is, without the steps that it has missed: before it leaves, say.
    void forget(Waiter& waiter);
    /// Everything that waits goes on as it is.
    void forgetAll();
    /// A step has been taken, in this time.
    void note(float dt);

    /// About nine minutes at 60 steps a second.
    static constexpr std::size_t defaultTimesKept = 1 << 15;

private:
    std::vector<float> times_;
    std::vector<Waiter*> held_;
};

} // namespace kart
