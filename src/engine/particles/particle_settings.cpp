/*
 * Builds an emitter's settings from the keys of a parsed definition. A table pairs each plain
 * number's key with the member it fills, so that one loop reads them all, while points and colours
 * are put together from keys that share a prefix. The count, the mode and the emission rate are
 * set apart, because they are clamped, chosen or computed.
 */
#include "engine/particles/particle_settings.h"

#include "engine/core/value.h"

#include <algorithm>

namespace engine {
namespace {

using Settings = ParticleSettings;

/// Keeps the rate finite when only its variance gives a particle any life.
constexpr float shortestLife = 0.001F;

// A key and its member need not share a name: `maxRadius` fills `startRadius` and `minRadius`
// fills `endRadius`. Another plain number needs only a row here.
constexpr struct {
    const char* key;
    float Settings::*field;
} numberKeys[] = {
    {"duration", &Settings::duration},
    {"particleLifespan", &Settings::life},
    {"particleLifespanVariance", &Settings::lifeVariance},
    {"angle", &Settings::angle},
    {"angleVariance", &Settings::angleVariance},
    {"startParticleSize", &Settings::startSize},
    {"startParticleSizeVariance", &Settings::startSizeVariance},
    {"finishParticleSize", &Settings::endSize},
    {"finishParticleSizeVariance", &Settings::endSizeVariance},
    {"rotationStart", &Settings::startSpin},
    {"rotationStartVariance", &Settings::startSpinVariance},
    {"rotationEnd", &Settings::endSpin},
    {"rotationEndVariance", &Settings::endSpinVariance},
    {"speed", &Settings::speed},
    {"speedVariance", &Settings::speedVariance},
    {"radialAcceleration", &Settings::radialAcceleration},
    {"radialAccelVariance", &Settings::radialAccelerationVariance},
    {"tangentialAcceleration", &Settings::tangentialAcceleration},
    {"tangentialAccelVariance", &Settings::tangentialAccelerationVariance},
    {"maxRadius", &Settings::startRadius},
    {"maxRadiusVariance", &Settings::startRadiusVariance},
    {"minRadius", &Settings::endRadius},
    {"rotatePerSecond", &Settings::rotatePerSecond},
    {"rotatePerSecondVariance", &Settings::rotatePerSecondVariance},
};

Point readPoint(const Dictionary& definition, const std::string& name)
{
    // The suffix is a small letter: "gravity" reads `gravityx` and `gravityy`.
    return {definition.get(name + "x").asFloat(), definition.get(name + "y").asFloat()};
}

RgbaF readColor(const Dictionary& definition, const std::string& name)
{
    return {definition.get(name + "Red").asFloat(), definition.get(name + "Green").asFloat(),
            definition.get(name + "Blue").asFloat(), definition.get(name + "Alpha").asFloat()};
}

} // namespace

ParticleSettings ParticleSettings::fromDictionary(const Dictionary& definition)
{
    ParticleSettings settings;
    for (const auto& number : numberKeys)
        settings.*number.field = definition.get(number.key).asFloat();

    settings.maxParticles = std::clamp(definition.get("maxParticles").asInt(), 0, mostParticles);
    // Every type but 1 means gravity, and so does a missing one, which reads as 0.
    settings.mode = definition.get("emitterType").asInt() == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    settings.positionVariance = readPoint(definition, "sourcePositionVariance");
    settings.gravity = readPoint(definition, "gravity");
    settings.startColor = readColor(definition, "startColor");
    settings.startColorVariance = readColor(definition, "startColorVariance");
    settings.endColor = readColor(definition, "finishColor");
    settings.endColorVariance = readColor(definition, "finishColorVariance");

    // Needs the clamped count and the life read by the loop. 100 particles that live 2 seconds
    // give 50 a second, so births make up for deaths once the emitter is full.
    settings.emissionRate = static_cast<float>(settings.maxParticles) / std::max(settings.life, shortestLife);
    return settings;
}

} // namespace engine
