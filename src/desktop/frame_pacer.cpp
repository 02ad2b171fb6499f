#include "desktop/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace desktop {

float FramePacer::waitForFrame(double intervalSeconds)
{
    std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(intervalSeconds));
    // Counted from when the frame was due, so that oversleeping does not add up; but lost frames stay lost.
    due_ = std::max(due_ + interval, now + interval / 2);
    return std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
}

} // namespace desktop
