#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

class Dictionary;

enum class EmitterMode {
    /// Particles fly off at a speed and are pulled by gravity.
    Gravity,
    /// Particles circle the emitter while their distance from it changes.
    Radius,
};

/// What an emitter gives each new particle. Every `...Variance` is how far, either way, a particle
/// may differ from the value before it. Times are seconds, angles degrees, lengths points.
struct ParticleSettings {
    /// For `duration`.
    static constexpr float endless = -1;
    /// For `endSize` and `endRadius`.
    static constexpr float sameAsStart = -1;

    /// Reads a definition's standard keys; what is missing is 0, and the count is held to `mostParticles`.
    static ParticleSettings fromDictionary(const Dictionary& definition);

    /// Of `maxParticles`.
    static constexpr int mostParticles = 10'000;

    /// How many may live at once.
    int maxParticles = 0;
    /// Particles a second. A definition gives `maxParticles` / `life`.
    float emissionRate = 0;
    float duration = 0;
    EmitterMode mode = EmitterMode::Gravity;

    float life = 0, lifeVariance = 0;
    Point positionVariance{};
    /// Counter-clockwise from the x axis.
    float angle = 0, angleVariance = 0;
    float startSize = 0, startSizeVariance = 0;
    float endSize = 0, endSizeVariance = 0;
    /// Clockwise.
    float startSpin = 0, startSpinVariance = 0;
    float endSpin = 0, endSpinVariance = 0;
    RgbaF startColor{}, startColorVariance{0, 0, 0, 0};
    RgbaF endColor{}, endColorVariance{0, 0, 0, 0};

    // Gravity mode.
    Point gravity{};
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    // Radius mode.
    float startRadius = 0, startRadiusVariance = 0;
    float endRadius = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;
};

} // namespace engine
