/*
 * Renders one voice sample by sample: Oscillator makes the raw wave, Shaper filters and drives it,
 * and envelopeAt scales the result. The first two carry state from one sample to the next, so they
 * must be stepped once per sample and in order, while the envelope depends on time alone. Each
 * call of synthesise starts with fresh state, so equal arguments give equal samples, and the mixer
 * can reuse them.
 */
#include "bake/sounds/synthesiser.h"

#include "bake/sounds/filter.h"

#include <random>

namespace bake {
namespace {

constexpr double turn = 2 * std::numbers::pi;

double fraction(double phase)
{
    // Rounding down also wraps negative phases, which modulation can cause: -0.25 becomes 0.75.
    return phase - std::floor(phase);
}

/// A saw with its jump rounded off over two samples. A bare jump would alias into shrill stray tones.
double smoothSaw(double phase, double step)
{
    // `after` acts in the first sample's width of a period and `before` in the last. At phase 0
    // the bare saw is -1 and `after` lifts it to 0; close to phase 1 `before` pulls it from 1 to
    // 0, so the ends meet.
    const double after = std::max(1 - phase / step, 0.0);
    const double before = std::max(1 - (1 - phase) / step, 0.0);
    return 2 * phase - 1 + after * after - before * before;
}

class Oscillator {
public:
    Oscillator(const Voice& voice, double notePitch) : voice_(voice), notePitch_(notePitch) {}

    double next(double time)
    {
        const double step = pitchAt(time) / sampleRate;
        // The depth is in radians and the phase in turns, hence the division. The modulating sine
        // runs on the phase, so it follows the pitch as it bends.
        const double modulation = voice_.fm.linearAt(time) * std::sin(turn * phase_ * voice_.fmRatio) / turn;
        const double sample = waveAt(fraction(phase_ + modulation), step);
        // Not wrapped to a single turn, as an fmRatio such as 1.5 would make the modulating sine
        // jump at each wrap.
        phase_ += step;
        return sample;
    }

private:
    double pitchAt(double time) const
    {
        const double pitch = voice_.pitch ? voice_.pitch->geometricAt(time) : notePitch_;
        const double semitones = voice_.vibrato.linearAt(time) * std::sin(turn * voice_.vibratoRate * time);
        return pitch * voice_.ratio.linearAt(time) * std::exp2(semitones / 12);
    }

    double waveAt(double phase, double step)
    {
        switch (voice_.wave) {
        case Wave::Sine:
            return std::sin(turn * phase);
        case Wave::Triangle:
            // The shift makes it start at 0 and rise as a sine does: phase 0 gives 1 - 4 * 0.25 =
            // 0, and phase 0.25 gives 1.
            return 1 - 4 * std::abs(fraction(phase + 0.25) - 0.5);
        case Wave::Saw:
            return smoothSaw(phase, step);
        case Wave::Pulse:
            // The slopes of the two saws cancel and leave two flat levels around a mean of 0. A
            // width of 0.25 gives 1.5 for a quarter of the period and -0.5 for the rest.
            return smoothSaw(phase, step) - smoothSaw(fraction(phase + voice_.width), step);
        case Wave::Noise:
            break;
        }
        // The standard fixes this generator's numbers, but not those of its distributions.
        return 2 * static_cast<double>(noise_()) / std::mt19937::max() - 1;
    }

    const Voice& voice_;
    double notePitch_;
    double phase_ = 0;
    // Starts from the default seed, so a noise voice comes out the same in every bake.
    std::mt19937 noise_;
};

class Shaper {
public:
    explicit Shaper(const Voice& voice) : voice_(voice) {}

    double next(double sample, double time)
    {
        // The filters work in series, each on the output of the one before and with a state of its
        // own.
        if (voice_.lowPass)
            sample = lowPass_.step(sample, voice_.lowPass->geometricAt(time), voice_.resonance).low;
        if (voice_.bandPass)
            sample = bandPass_.step(sample, voice_.bandPass->geometricAt(time), voice_.resonance).band;
        if (voice_.highPass)
            sample = highPass_.step(sample, voice_.highPass->geometricAt(time), voice_.resonance).high;
        // A drive of 0 has to bypass tanh, which would otherwise give silence.
        return voice_.drive > 0 ? std::tanh(sample * voice_.drive) : sample;
    }

private:
    const Voice& voice_;
    Filter lowPass_, bandPass_, highPass_;
};

/// Starts and ends at 0, so that no note clicks.
double envelopeAt(const Voice& voice, double time, double lifetime)
{
    // What is left of the level when the decay time is up; the release then takes it to 0.
    constexpr double decayedTo = 0.02;
    const double rise = std::min(time / voice.attack, 1.0);
    const double fall = std::min((lifetime - time) / voice.release, 1.0);
    const double decay = voice.decay > 0 ? std::pow(decayedTo, time / voice.decay) : 1;
    return rise * fall * decay * voice.level.linearAt(time);
}

} // namespace

Samples synthesise(const Voice& voice, double pitch, double seconds)
{
    // The release comes on top. With a decay of 0.3 and a release of 0.03 the voice lasts 0.33
    // seconds, whatever the note's length.
    const double lifetime = (voice.decay > 0 ? voice.decay : seconds) + voice.release;
    Oscillator oscillator(voice, pitch);
    Shaper shaper(voice);
    Samples samples(samplesIn(lifetime));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        const double tone = shaper.next(oscillator.next(time), time);
        samples[i] = static_cast<float>(tone * envelopeAt(voice, time, lifetime));
    }
    return samples;
}

} // namespace bake
