#pragma once

#include "engine/particles/particle_settings.h"

#include <random>

namespace engine {

/// The chance that particles draw on. It is apart from the game's, so that an effect which shows only
/// on screen cannot change a race.
class ParticleChance {
public:
    static ParticleChance& get();

    /// Uniform within `variance` of `mean`.
    float around(float mean, float variance);

private:
    /// The standard fixes this engine's numbers, so every build gets the same.
    std::minstd_rand engine_;
};

/// A value that changes at a steady rate over a particle's life.
struct Ramp {
    float value = 0;
    float rate = 0;

    void advance(float dt) { value += rate * dt; }
};

struct Particle {
    /// `birthplace` is the emitter's origin at this moment, in the space that particles keep still in.
    Particle(const ParticleSettings& settings, Point birthplace, ParticleChance& chance);

    void advance(const ParticleSettings& settings, float dt);
    RgbaF color() const { return {red.value, green.value, blue.value, alpha.value}; }

    Point origin;
    /// From the origin.
    Point position;
    float timeLeft = 0;
    Ramp red, green, blue, alpha;
    Ramp size;
    /// Clockwise, in degrees.
    Ramp spin;

    // Gravity mode.
    Point velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;

    // Radius mode.
    Ramp radius;
    /// In radians.
    Ramp angle;

private:
    Ramp rampOverLife(float start, float end) const;
    void chooseLooks(const ParticleSettings& settings, ParticleChance& chance);
    void chooseMotion(const ParticleSettings& settings, ParticleChance& chance);
};

} // namespace engine
