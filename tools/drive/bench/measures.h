#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace drive {

/// The measurements of one quantity.
class Samples {
public:
    void add(double value) { values_.push_back(value); }
    /// The value that this share of them, 0 to 1, does not exceed. 0 when there is none.
    double quantile(double share) const;
    double median() const { return quantile(0.5); }
    /// In the order that they were added.
    const std::vector<double>& values() const { return values_; }

private:
    std::vector<double> values_;
};

/// What a piece of work took, each time that it was done.
struct Costs {
    /// Does the work once.
    void measure(const std::function<void()>& work);

    Samples wallMs;
    /// Of all threads together. Other programs disturb it far less than they do the clock.
    Samples cpuMs;
    Samples allocations;
};

/// The times of the same work done in several passes, frame by frame alike, as a race is that is driven
/// the same way each time.
class Passes {
public:
    void add(Samples pass) { passes_.push_back(std::move(pass)); }
    bool empty() const { return passes_.empty(); }
    /// Each frame's fastest time over the passes, as far as the shortest pass reaches. A frame costs no
    /// less than its own work, and whatever else the machine did meanwhile only adds to it: a pass that
    /// ran in a slow spell lifts the frames of that spell, not those of the others.
    Samples fastestOfEachFrame() const;
    std::vector<double> medians() const;

private:
    std::vector<Samples> passes_;
};

/// The most memory that this process has held.
double peakMegabytes();

} // namespace drive
