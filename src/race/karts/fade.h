#pragma once

namespace kart {

/// The clock of a push that dies away. It keeps time as an action does, its first step using none, but it
/// is a plain value: a kart on a speed strip starts a new push in every frame.
class Fade {
public:
    Fade() = default;
    Fade(float from, float duration) : from_(from), duration_(duration) {}

    /// Answers the progress, from 0 to 1.
    float step(float dt)
    {
        elapsed_ += isStarted_ ? dt : 0;
        isStarted_ = true;
        return isDone() ? 1 : elapsed_ / duration_;
    }

    float valueAt(float progress) const { return from_ * (1 - progress); }
    bool isDone() const { return elapsed_ >= duration_; }

private:
    float from_ = 0;
    float duration_ = 0;
    float elapsed_ = 0;
    bool isStarted_ = false;
};

} // namespace kart
