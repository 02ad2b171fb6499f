/*
 * Turns written steps into notes timed in bars from the track's own start, and copies them into a
 * score. Each step is a hold, a rest, a hit or one or more named notes. A hold lengthens what the
 * step before it left sounding, so steps must be added in order.
 */
#include "bake/sounds/track.h"

#include "bake/core/text.h"
#include "bake/sounds/words.h"

#include <cmath>

namespace bake {
namespace {

constexpr std::string_view rest = ".";
constexpr std::string_view hold = "-";
constexpr std::string_view hit = "x";

/// Of a name such as `a4`, `f#5` or `bb2`.
double pitchOf(const std::string& name)
{
    // A letter's place is its number of semitones above c, with blanks for the black keys.
    constexpr std::string_view semitones = "c d ef g a b";
    constexpr double c0 = 16.351597831;

    // Length tells the flat from the note: `b4` is a b, `bb4` a b flat.
    const bool isSharp = name.size() == 3 && name[1] == '#';
    const bool isFlat = name.size() == 3 && name[1] == 'b';
    if ((name.size() != 2 && !isSharp && !isFlat) || semitones.find(name[0]) == std::string_view::npos)
        throw BadLine("\"" + name + "\" is not a note");
    const double semitone =
        static_cast<double>(semitones.find(name[0])) + (isSharp ? 1 : 0) - (isFlat ? 1 : 0);
    // For `a4` this is c0 * 2^(4 + 9/12), which is 440 Hz.
    return c0 * std::exp2(toNumber(name.substr(name.size() - 1)) + semitone / 12);
}

} // namespace

void Track::addBars(std::string_view bars)
{
    for (const std::string& bar : split(bars, '|')) {
        std::vector<std::string> steps;
        for (Words words(bar); !words.atEnd();)
            steps.push_back(words.take());
        if (steps.empty())
            throw BadLine("a bar is empty");

        // In bars, so each of the four steps in `c4 - . e4` lasts 0.25.
        const double length = 1 / static_cast<double>(steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i)
            addStep(steps[i], barCount_ + static_cast<double>(i) * length, length);
        ++barCount_;
    }
}

void Track::addStep(const std::string& step, double start, double length)
{
    if (step == hold) {
        // Lengthens all notes of a chord, even across a bar line. After a rest there is nothing
        // from firstHeld_ on, so the hold does nothing.
        for (std::size_t i = firstHeld_; i < notes_.size(); ++i)
            notes_[i].length += length;
        return;
    }
    // Set before any note is added, so that it marks the first note of this step.
    firstHeld_ = notes_.size();
    if (step == hit) {
        notes_.push_back({patch_, start, length});
    } else if (step != rest) {
        for (const std::string& name : split(step, '+'))
            notes_.push_back({patch_, start, length, pitchOf(name)});
    }
}

void Track::playInto(Score& score, int barCount) const
{
    // Only whole repeats fit: 2 bars fill 4, but 3 do not.
    if (barCount % barCount_ != 0)
        throw BadLine("the " + std::to_string(barCount_) + " bars of " + patch_ + " do not go into " +
                      std::to_string(barCount));
    for (int bar = 0; bar < barCount; bar += barCount_) {
        for (Note note : notes_) {
            // The score's bar count is still where this section begins, as playTogether raises it
            // after the last track. The note is a copy, so the track can be played again.
            note.start += score.barCount + bar;
            score.notes.push_back(note);
        }
    }
}

} // namespace bake
