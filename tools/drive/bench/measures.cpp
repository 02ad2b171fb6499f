/*
 * Measures pieces of work and condenses the results. Costs::measure() reads three counters before
 * and after a call and stores the differences as Samples; Passes lays several such series side by
 * side, frame by frame; quantile() reduces a series to one figure.
 */
#include "drive/bench/measures.h"

#include "drive/bench/allocation_count.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <sys/resource.h>

namespace drive {
namespace {

double millisecondsOn(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

double Samples::quantile(double share) const
{
    if (values_.empty())
        return 0;
    std::vector<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    // The position is rounded up, so the result is one of the samples and not a mean of two: the
    // median of four is at ceil(0.5 * 3) = 2, the third smallest.
    return sorted[static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size() - 1)))];
}

void Costs::measure(const std::function<void()>& work)
{
    // The clocks are read closest to the work, and nothing is stored until they have been read
    // again, so the growth of the Samples is not measured. If the work throws, no sample is added.
    const std::size_t allocatedBefore = allocationCount();
    const double cpuBefore = millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    const double wallBefore = millisecondsOn(CLOCK_MONOTONIC);
    work();
    const double wall = millisecondsOn(CLOCK_MONOTONIC) - wallBefore;
    const double cpu = millisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore;
    allocations.add(static_cast<double>(allocationCount() - allocatedBefore));
    wallMs.add(wall);
    cpuMs.add(cpu);
}

Samples Passes::fastestOfEachFrame() const
{
    Samples fastest;
    if (passes_.empty())
        return fastest;
    // Passes of 100, 98 and 101 frames are compared over the first 98.
    std::size_t frames = passes_.front().values().size();
    for (const Samples& pass : passes_)
        frames = std::min(frames, pass.values().size());
    for (std::size_t frame = 0; frame < frames; ++frame) {
        double least = passes_.front().values()[frame];
        for (const Samples& pass : passes_)
            least = std::min(least, pass.values()[frame]);
        fastest.add(least);
    }
    return fastest;
}

std::vector<double> Passes::medians() const
{
    std::vector<double> medians;
    for (const Samples& pass : passes_)
        medians.push_back(pass.median());
    return medians;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace drive
