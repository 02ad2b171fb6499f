/*
 * Measures a recording's loudness, scales it to a wanted loudness, and trims and pads its ends.
 * setLoudness takes its gain from loudnessOf and then limits the samples, so a recording with
 * rounded peaks can end up a little below the target. tidyEnds compares with a fixed level, so its
 * cut depends on the gain already applied.
 */
#include "bake/sounds/mastering.h"

#include "bake/sounds/filter.h"

namespace bake {
namespace {

constexpr double momentSeconds = 0.1;
constexpr double deepBass = 120;
constexpr double flatResonance = 0.7;

/// Peaks are rounded from the knee on. The ceiling leaves room for the music under several effects.
constexpr double knee = 0.25;
constexpr double ceiling = 0.39;

constexpr float faintestSample = 0.001F;
constexpr double silenceSeconds = 0.005;

// The slope of tanh is 1 at the knee, so the curve bends without a corner, and it does not pass
// the ceiling. A sample of 0.39 gives 0.25 + 0.14 * tanh(1), about 0.357.
double limited(double sample)
{
    const double excess = std::abs(sample) - knee;
    if (excess <= 0)
        return sample;
    return std::copysign(knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee)), sample);
}

} // namespace

double loudnessOf(const Recording& recording)
{
    Filter filter;
    std::vector<double> moment(samplesIn(momentSeconds));
    double energy = 0;
    double mostEnergy = 0;
    for (std::size_t i = 0; i < recording.size(); ++i) {
        const double heard =
            filter.step((recording.left[i] + recording.right[i]) / 2, deepBass, flatResonance).high;
        // The slot holds the square from one moment ago, or 0 during the first moment, so the sum
        // slides along without being added up anew.
        double& oldest = moment[i % moment.size()];
        energy += heard * heard - oldest;
        oldest = heard * heard;
        mostEnergy = std::max(mostEnergy, energy);
    }
    // Silence gives the logarithm of 0, minus infinity, which bakeSound checks for.
    return 10 * std::log10(mostEnergy / static_cast<double>(moment.size()));
}

void setLoudness(Recording& recording, double decibels)
{
    const double gain = std::pow(10, (decibels - loudnessOf(recording)) / 20);
    for (Samples* channel : {&recording.left, &recording.right}) {
        for (float& sample : *channel)
            sample = static_cast<float>(limited(sample * gain));
    }
}

void tidyEnds(Recording& recording)
{
    std::size_t end = recording.size();
    while (end > 0 && std::abs(recording.left[end - 1]) + std::abs(recording.right[end - 1]) < faintestSample)
        --end;
    recording.resize(end);

    for (Samples* channel : {&recording.left, &recording.right}) {
        channel->insert(channel->begin(), samplesIn(silenceSeconds), 0);
        channel->insert(channel->end(), samplesIn(silenceSeconds), 0);
    }
}

} // namespace bake
