#pragma once

#include <chrono>

namespace desktop {

/// Holds the frames to their interval by sleeping. The game's handling is tuned per frame, so a faster
/// display must not give it more of them.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the seconds since the last one began.
    float waitForFrame(double intervalSeconds);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point due_ = lastFrame_;
};

} // namespace desktop
