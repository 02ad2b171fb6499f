#pragma once

#include "bake/core/files.h"
#include "bake/sounds/patch.h"

#include <map>
#include <string>
#include <vector>

namespace bake {

struct Note {
    std::string patch;
    /// Both in bars.
    double start = 0;
    double length = 1;
    /// In hertz.
    double pitch = 440;
};

/// All that a sound's source says, with its sections laid out one after the other.
struct Score {
    std::map<std::string, Patch> patches;
    std::vector<Note> notes;
    int barCount = 0;
    double barSeconds = 1;

    double echoSeconds = 0.1;
    double echoFeedback = 0.3;
    /// Of the loudest moment, in decibels below full scale.
    double loudness = -20;
    bool loops = false;
};

/// Reads the language of content/sounds. Throws an Error that names the file and the faulty line.
Score readScore(std::string_view text, const Path& file);

} // namespace bake
