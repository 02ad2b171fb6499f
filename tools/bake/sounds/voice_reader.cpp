/*
 * Turns the words that follow a wave's name into a Voice. readVoice() takes the name of a setting
 * and looks it up in tables that lead from names to members of Voice; the table that holds the
 * name decides whether a frequency curve, a plain curve or a number above 0 is read next. The
 * words come from one shared Words, so a reader has to stop exactly where the next name begins.
 */
#include "bake/sounds/voice_reader.h"

#include "bake/core/text.h"
#include "bake/sounds/words.h"

#include <map>

namespace bake {
namespace {

template <class T>
using ByName = std::map<std::string_view, T>;

const ByName<Wave> waves{
    {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
    {"pulse", Wave::Pulse}, {"noise", Wave::Noise},
};

const ByName<std::optional<Curve> Voice::*> frequencies{
    {"pitch", &Voice::pitch},
    {"lowpass", &Voice::lowPass},
    {"bandpass", &Voice::bandPass},
    {"highpass", &Voice::highPass},
};

const ByName<Curve Voice::*> curves{
    {"ratio", &Voice::ratio},
    {"vibrato", &Voice::vibrato},
    {"fm", &Voice::fm},
    {"level", &Voice::level},
};

// A value of 0 is refused for all of these. To go without one, a line leaves it out.
const ByName<double Voice::*> positiveNumbers{
    {"vibrato-rate", &Voice::vibratoRate},
    {"fm-ratio", &Voice::fmRatio},
    {"width", &Voice::width},
    {"resonance", &Voice::resonance},
    {"drive", &Voice::drive},
    {"delay", &Voice::delay},
    {"attack", &Voice::attack},
    {"decay", &Voice::decay},
    {"release", &Voice::release},
    {"send", &Voice::send},
};

/// A first value, then any number of `seconds:value`.
Curve readCurve(Words& words)
{
    Curve curve = constant(words.takeNumber());
    // In `pitch 440 0.1:220 0.3:110 level 1` the curve takes 440 and two pairs, then stops at
    // `level`, since no letter passes for the start of a number.
    while (words.nextIsNumber()) {
        const std::vector<std::string> halves = split(words.take(), ':');
        if (halves.size() != 2)
            throw BadLine("a curve goes on with seconds:value");
        const Curve::Point point{toNumber(halves[0]), toNumber(halves[1])};
        // Equal times are refused too: `0.1:220 0.1:110` throws at the second pair.
        if (point.seconds <= curve.points.back().seconds)
            throw BadLine("a curve's times must rise");
        curve.points.push_back(point);
    }
    return curve;
}

Curve readFrequency(Words& words)
{
    Curve curve = readCurve(words);
    // Checked once the curve is complete, so the first value and the later ones fall under the
    // same rule.
    for (const Curve::Point& point : curve.points) {
        if (point.value <= 0)
            throw BadLine("a frequency must be above 0");
    }
    return curve;
}

} // namespace

std::optional<Wave> waveNamed(std::string_view name)
{
    return waves.contains(name) ? std::optional(waves.at(name)) : std::nullopt;
}

Voice readVoice(Wave wave, Words& words)
{
    Voice voice;
    voice.wave = wave;
    // A setting that is given twice keeps its last value, as the later assignment replaces the
    // earlier one.
    while (!words.atEnd()) {
        const std::string name = words.take();
        if (frequencies.contains(name))
            voice.*frequencies.at(name) = readFrequency(words);
        else if (curves.contains(name))
            voice.*curves.at(name) = readCurve(words);
        else if (positiveNumbers.contains(name))
            voice.*positiveNumbers.at(name) = words.takePositiveNumber();
        else if (name == "pan")
            voice.pan = words.takeNumber();
        else
            throw BadLine("a voice has no setting \"" + name + "\"");
    }
    return voice;
}

} // namespace bake
