#pragma once

#include "engine/core/object.h"

#include <cstdint>

namespace kart {

/// Scores are held shifted by this, so that a search of memory for the number on the screen
/// does not find them.
constexpr std::uint32_t scoreOffset = 7919;

/// A shared integer: a placing, a count of coins, an amount of experience.
class ScoreInt : public engine::Object {
public:
    static ScoreInt* create(int number) { return engine::make<ScoreInt>(number); }
    explicit ScoreInt(int number) { setValue(number); }

    int getValue() const { return static_cast<int>(stored_ - scoreOffset); }
    void setValue(int number) { stored_ = static_cast<std::uint32_t>(number) + scoreOffset; }

private:
    // Unsigned, so that the offset wraps round and back instead of overflowing.
    std::uint32_t stored_ = scoreOffset;
};

/// A shared float: the race clock.
class ScoreFloat : public engine::Object {
public:
    static ScoreFloat* create(float number) { return engine::make<ScoreFloat>(number); }
    explicit ScoreFloat(float number) { setValue(number); }

    float getValue() const { return static_cast<float>(stored_ - scoreOffset); }
    void setValue(float number) { stored_ = static_cast<double>(number) + scoreOffset; }

private:
    // A float would round the clock to make room for the offset, and again on every frame.
    double stored_ = scoreOffset;
};

/// A shared float that its holders change in place.
class FloatWritable : public engine::Object {
public:
    static FloatWritable* create(float initial) { return engine::make<FloatWritable>(initial); }
    explicit FloatWritable(float initial) : value(initial) {}

    float value;
};

} // namespace kart
