#pragma once

#include "bake/sounds/curve.h"

#include <optional>
#include <vector>

namespace bake {

enum class Wave { Sine, Triangle, Saw, Pulse, Noise };

/// One oscillator with its filters and its envelope. docs/content.md explains each setting.
struct Voice {
    Wave wave = Wave::Sine;
    /// In hertz. Without one, the voice takes the pitch of the note.
    std::optional<Curve> pitch;
    Curve ratio = constant(1);
    /// In semitones.
    Curve vibrato = constant(0);
    double vibratoRate = 6;
    /// The depth of the phase modulation, in radians.
    Curve fm = constant(0);
    double fmRatio = 1;
    /// The part of a pulse's period that is high.
    double width = 0.5;

    std::optional<Curve> lowPass;
    std::optional<Curve> bandPass;
    std::optional<Curve> highPass;
    double resonance = 0.7;
    double drive = 0;

    Curve level = constant(1);
    double delay = 0;
    double attack = 0.002;
    /// The seconds in which the voice dies away, however long the note. At 0 it lasts as long as the note.
    double decay = 0;
    double release = 0.03;

    /// From -1, left, to 1.
    double pan = 0;
    /// How much of the voice goes into the echo.
    double send = 0;
};

/// An instrument: voices that sound together.
using Patch = std::vector<Voice>;

} // namespace bake
