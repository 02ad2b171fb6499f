#pragma once

#include <functional>
#include <vector>

namespace drive {

/// The measurements of one quantity.
class Samples {
public:
    void add(double value) { values_.push_back(value); }
    /// The value that this share of them, 0 to 1, does not exceed. 0 when there is none.
    double quantile(double share) const;
    double median() const { return quantile(0.5); }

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

/// The most memory that this process has held.
double peakMegabytes();

} // namespace drive
