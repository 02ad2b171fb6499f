/*
 * Gives each new particle its random looks and motion, then moves it step by step. Birth turns
 * start and end pairs into a value and a rate per second, so that `advance` has only to add up.
 * The settings' mode decides whether a position comes from velocity and accelerations or from a
 * radius and an angle. Each call of `around` draws one number from a shared sequence, so the order
 * of the calls is part of the result.
 */
#include "engine/particles/particle.h"

#include "engine/scene/stage.h"

#include <algorithm>

namespace engine {

ParticleChance& ParticleChance::get()
{
    return Stage::get().service<ParticleChance>();
}

float ParticleChance::around(float mean, float variance)
{
    // The engine gives 1 up to its maximum, so `unit` is above 0 and at most 1. With mean 1.6 and
    // variance 0.6, a unit of 0.25 gives 1.3 and a unit of 1 gives 2.2.
    const float unit = static_cast<float>(engine_()) / static_cast<float>(std::minstd_rand::max());
    return mean + variance * (2 * unit - 1);
}

Particle::Particle(const ParticleSettings& settings, Point birthplace, ParticleChance& chance)
    : origin(birthplace), timeLeft(chance.around(settings.life, settings.lifeVariance))
{
    // Both need timeLeft, already drawn above, to turn spans into rates.
    chooseLooks(settings, chance);
    chooseMotion(settings, chance);
}

Ramp Particle::rampOverLife(float start, float end) const
{
    // From 64 to 40 over 1.6 seconds is -15 a second. A life of zero or less gives a rate of 0
    // instead of a division by zero.
    return {start, timeLeft > 0 ? (end - start) / timeLeft : 0};
}

void Particle::chooseLooks(const ParticleSettings& settings, ParticleChance& chance)
{
    const auto channel = [&](float RgbaF::*part) {
        const float start = chance.around(settings.startColor.*part, settings.startColorVariance.*part);
        const float end = chance.around(settings.endColor.*part, settings.endColorVariance.*part);
        return rampOverLife(std::clamp(start, 0.0F, 1.0F), std::clamp(end, 0.0F, 1.0F));
    };
    red = channel(&RgbaF::r);
    green = channel(&RgbaF::g);
    blue = channel(&RgbaF::b);
    alpha = channel(&RgbaF::a);

    const float startSize = std::max(0.0F, chance.around(settings.startSize, settings.startSizeVariance));
    // Drawn even when the end is to equal the start, so the draws after it stay the same either
    // way.
    const float endSize = std::max(0.0F, chance.around(settings.endSize, settings.endSizeVariance));
    size = rampOverLife(startSize, settings.endSize == ParticleSettings::sameAsStart ? startSize : endSize);

    const float startSpin = chance.around(settings.startSpin, settings.startSpinVariance);
    spin = rampOverLife(startSpin, chance.around(settings.endSpin, settings.endSpinVariance));
}

void Particle::chooseMotion(const ParticleSettings& settings, ParticleChance& chance)
{
    angle.value = toRadians(chance.around(settings.angle, settings.angleVariance));
    if (settings.mode == EmitterMode::Radius) {
        const float start = chance.around(settings.startRadius, settings.startRadiusVariance);
        radius = rampOverLife(
            start, settings.endRadius == ParticleSettings::sameAsStart ? start : settings.endRadius);
        angle.rate = toRadians(chance.around(settings.rotatePerSecond, settings.rotatePerSecondVariance));
        return;
    }

    position.x = chance.around(0, settings.positionVariance.x);
    position.y = chance.around(0, settings.positionVariance.y);
    velocity = unitVector(angle.value) * chance.around(settings.speed, settings.speedVariance);
    radialAcceleration = chance.around(settings.radialAcceleration, settings.radialAccelerationVariance);
    tangentialAcceleration =
        chance.around(settings.tangentialAcceleration, settings.tangentialAccelerationVariance);
}

void Particle::advance(const ParticleSettings& settings, float dt)
{
    timeLeft -= dt;
    for (Ramp* ramp : {&red, &green, &blue, &alpha, &size, &spin, &radius, &angle})
        ramp->advance(dt);

    if (settings.mode == EmitterMode::Radius) {
        // The angle is that of the way from the particle to the emitter.
        position = unitVector(angle.value) * -radius.value;
        return;
    }
    // At the origin itself there is no outward direction, so the radial and tangential parts drop
    // out.
    const Point outward = position == Point() ? Point() : normalized(position);
    const Point sideways{-outward.y, outward.x};
    // Velocity changes before it is used: gravity of (-180, 180) over 0.1 seconds adds (-18, 18),
    // which already moves this step by (-1.8, 1.8).
    velocity += (outward * radialAcceleration + sideways * tangentialAcceleration + settings.gravity) * dt;
    position += velocity * dt;
}

} // namespace engine
