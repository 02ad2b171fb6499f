#pragma once

#include <functional>
#include <limits>

namespace engine {

/// When a timer fires.
struct Timing {
    static constexpr unsigned forever = std::numeric_limits<unsigned>::max();

    float interval = 0;        ///< Seconds between calls; 0 is every frame.
    unsigned repeat = forever; ///< Calls after the first.
    float delay = 0;           ///< When not 0, seconds before the first call, in place of `interval`.

    static constexpr Timing once(float delay) { return {0, 0, delay}; }
};

/// Calls back at intervals as it is fed time. Its first tick only starts it.
class Timer {
public:
    /// Is given the seconds that have passed since the last call.
    using Callback = std::function<void(float)>;

    Timer(Callback callback, Timing timing) : callback_(std::move(callback)), timing_(timing) {}

    /// Calls back at most once.
    void tick(float dt);
    /// True from the beginning of the last call.
    bool isFinished() const { return timing_.repeat != Timing::forever && calls_ > timing_.repeat; }
    void setInterval(float seconds) { timing_.interval = seconds; }

private:
    Callback callback_;
    Timing timing_;
    float elapsed_ = 0;
    unsigned calls_ = 0;
    bool started_ = false;
};

} // namespace engine
