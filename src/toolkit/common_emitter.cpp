/*
 * Turns particle definition files into emitters, reading each file at most once while the cache
 * lives. The factories that start from a file go through `createEmitter`, which asks `initEmitter`
 * and so the cache for the definition; the whirling stars are set up in code instead. Successes
 * and failures are remembered separately, so a bad path costs no second read either.
 */
#include "toolkit/common_emitter.h"

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"

using namespace engine;

namespace kart {
namespace {

constexpr std::string_view auraPath = "Particles/aura.plist";
constexpr std::string_view stampHitPath = "Particles/StampHit.plist";

// Speeds, spins and colours for `createDeadEmitter`. The sideways pull and the final size follow
// the window's width, so the effect fills small and large windows alike.
ParticleSettings whirlingStars()
{
    ParticleSettings stars;
    stars.maxParticles = 25;
    stars.duration = ParticleSettings::endless;
    stars.life = 3;
    stars.lifeVariance = 1;
    // 25 particles living 3 seconds each give about 8.3 a second, which keeps the number alive
    // near the maximum.
    stars.emissionRate = static_cast<float>(stars.maxParticles) / stars.life;

    stars.speed = 160;
    stars.speedVariance = 20;
    stars.radialAcceleration = 60;
    stars.tangentialAcceleration = winSize().width;
    stars.angle = 90;
    stars.angleVariance = 360;
    stars.endSpinVariance = 2000;

    stars.startColor = stars.startColorVariance = {0.5F, 0.5F, 0.5F, 1};
    stars.endColor = stars.endColorVariance = {0.1F, 0.1F, 0.1F, 0.2F};
    stars.startSize = 15;
    stars.endSize = winSize().width;
    return stars;
}

} // namespace

CommonEmitter* CommonEmitter::getInstance()
{
    return &Stage::get().service<CommonEmitter>();
}

void CommonEmitter::purgeInstance()
{
    Stage::get().endService<CommonEmitter>();
}

const Dictionary* CommonEmitter::getEmitterDictionary(std::string_view path)
{
    // The maps compare with `std::less<>`, so the view is looked up without building a string.
    if (const auto cached = definitions_.find(path); cached != definitions_.end())
        return &cached->second;

    if (unreadable_.contains(path))
        return nullptr;
    Result<Dictionary> definition = readParticleDefinition(path);
    if (!definition) {
        logFailure("particles", definition.failure());
        unreadable_.emplace(path);
        return nullptr;
    }
    // A `std::map` does not move its elements when it grows, so pointers given out earlier stay
    // valid until the cache ends.
    return &definitions_.emplace(path, std::move(*definition)).first->second;
}

bool CommonEmitter::initEmitter(ParticleSystem* system, std::string_view path)
{
    const Dictionary* definition = getEmitterDictionary(path);
    // The null check comes first, so a missing definition is never dereferenced.
    return definition && system->initWithDictionary(*definition);
}

void CommonEmitter::loadAll()
{
    // Called for the caching alone; the results are not needed. Definitions other than these two
    // are read on first use.
    getEmitterDictionary(auraPath);
    getEmitterDictionary(stampHitPath);
}

ParticleSystem* CommonEmitter::createEmitter(std::string_view path)
{
    ParticleSystem* system = ParticleSystem::create();
    // The result is ignored on purpose: a failure leaves an empty system, and callers still get
    // one they can use.
    initEmitter(system, path);
    return system;
}

ParticleSystem* CommonEmitter::createBurst(std::string_view path)
{
    ParticleSystem* system = createEmitter(path);
    system->setAutoRemoveOnFinish(true);
    return system;
}

ParticleSystem* CommonEmitter::createEnemyDeadEmitter()
{
    return createBurst(stampHitPath);
}

ParticleSystem* CommonEmitter::createEnemyDeadBigEmitter()
{
    return createBurst("Particles/EnemyDead_big.plist");
}

ParticleSystem* CommonEmitter::createBulletDeadEmitter()
{
    return createBurst("Particles/BulletDead.plist");
}

ParticleSystem* CommonEmitter::createExplosionEmitter()
{
    return createBurst("Particles/ExplodingRing.plist");
}

ParticleSystem* CommonEmitter::createSupercoinEmitter()
{
    // Built without `createBurst`, so it is not set to remove itself, and whoever adds it must
    // take it away.
    ParticleSystem* system = createEmitter("Particles/Supercoin.plist");
    system->setPositionType(ParticlePositionType::Relative);
    return system;
}

ParticleSystem* CommonEmitter::createDeadEmitter()
{
    ParticleSystem* system = ParticleSystem::create();
    system->initWithSettings(whirlingStars());
    system->setTexture(TextureCache::get().load("stars_grayscale.png"));
    system->setBlendFunc(blend::premultiplied);
    system->setAutoRemoveOnFinish(true);
    return system;
}

} // namespace kart
