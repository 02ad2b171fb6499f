#pragma once

#include "bake/sounds/score.h"

namespace bake {

/// What one patch plays in one section.
class Track {
public:
    explicit Track(std::string patch) : patch_(std::move(patch)) {}

    /// Appends bars, such as `c4 - . e4+g4 | x x x`. The steps of a bar share it equally. Throws BadLine.
    void addBars(std::string_view bars);
    int getBarCount() const { return barCount_; }

    /// Adds the notes to the end of the score, repeated so as to fill the bars.
    void playInto(Score& score, int barCount) const;

private:
    void addStep(const std::string& step, double start, double length);

    std::string patch_;
    std::vector<Note> notes_;
    int barCount_ = 0;
    /// The notes from this one on are still held.
    std::size_t firstHeld_ = 0;
};

} // namespace bake
