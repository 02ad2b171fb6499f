#pragma once

#include "bake/sounds/recording.h"

#include <algorithm>
#include <numbers>

namespace bake {

/// A two-pole state-variable filter, which stays stable however fast its cutoff moves.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    /// `cutoff` is in hertz. A resonance of 0.7 is flat.
    Bands step(double input, double cutoff, double resonance)
    {
        const double gain = std::tan(std::numbers::pi * std::min(cutoff / sampleRate, highestCutoff));
        const double damping = 1 / resonance;
        const double high =
            (input - (damping + gain) * bandState_ - lowState_) / (1 + gain * (gain + damping));
        const double band = gain * high + bandState_;
        const double low = gain * band + lowState_;
        bandState_ = gain * high + band;
        lowState_ = gain * band + low;
        return {low, band, high};
    }

private:
    /// As a part of the sample rate.
    static constexpr double highestCutoff = 0.45;

    double bandState_ = 0;
    double lowState_ = 0;
};

} // namespace bake
