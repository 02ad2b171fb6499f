/*
 * Builds and runs the particle effects that a car carries: the flame of the boost, the sparks of
 * an impact and the drops from puddles. Flame and sparks are single emitters that stay attached to
 * the car and are restarted for each use, while each splash is a new emitter copied from a model
 * and removes itself when done. The flame has to be created beforehand, and until then its calls
 * do nothing; sparks and splashes are set up at their first use. Once started, sparks need
 * ageSparks() to be called regularly, since that is what hides them.
 */
#include "race/karts/car_particles.h"

#include "engine/particles/particle_batch.h"
#include "engine/particles/particle_system.h"
#include "engine/render/shader_cache.h"
#include "engine/render/texture_cache.h"
#include "toolkit/common_emitter.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {
namespace {

constexpr float nitroSeconds = 0.25F;
constexpr float nitroSizeFactor = 6;
constexpr float nitroDepth = 99;

constexpr RgbaF sparkColor{1, 1, 0, 1};
/// Sparks are hidden after this many times the time for which they are given off.
constexpr float sparkAfterglow = 4;

constexpr float splashSeconds = 0.1F;
constexpr float splashSpin = 10;
constexpr float largestDrop = 50;
constexpr RgbaF waterColor{1, 1, 1, 1};
constexpr RgbaF tarColor{0, 0, 0, 0.5F};

ParticleSystem* createEmitter(std::string_view definition)
{
    ParticleSystem* emitter = ParticleSystem::create();
    CommonEmitter::getInstance()->initEmitter(emitter, definition);
    return emitter;
}

ParticleSystem* createSplashModel(bool isTar)
{
    ParticleSystem* model = createEmitter("Particles/aura.plist");
    ParticleSettings& drops = model->settings();
    drops.duration = splashSeconds;
    drops.mode = EmitterMode::Radius;
    drops.positionVariance = drops.gravity = {};
    drops.angle = 0;
    drops.startSpin = drops.startSpinVariance = drops.endSpin = drops.endSpinVariance = splashSpin;
    // The base size is zero, so the size of the drops comes from the variance alone and
    // createSplash() can scale them through that one value.
    drops.startSize = drops.endSize = 0;
    drops.startSizeVariance = isTar ? xs(largestDrop) / 2 : xs(largestDrop);
    drops.startColor = drops.endColor = isTar ? tarColor : waterColor;
    if (isTar) {
        model->setTexture(TextureCache::get().load("circle.png"));
        model->setBlendFunc(blend::premultiplied);
    }
    return model;
}

ParticleSystem* createSplash(const ParticleSystem& model, float speed)
{
    ParticleSystem* splash = ParticleSystem::create();
    // The settings come from the model, so the definition is not loaded again for each splash.
    splash->initWithSettings(model.settings());
    // A speed of 0.4 shrinks the drops to 0.4 of their size, and from 1 on they are full size. The
    // sign is dropped, so reversing splashes just as much.
    splash->settings().startSizeVariance *= std::min(std::abs(speed), 1.0F);
    splash->setTexture(model.getTexture());
    splash->setBlendFunc(model.getBlendFunc());
    // Without this, finished splashes would pile up in the batch.
    splash->setAutoRemoveOnFinish(true);
    return splash;
}

} // namespace

ParticleSystem* createImpactBurst(RgbaF color)
{
    ParticleSystem* burst = CommonEmitter::getInstance()->createEnemyDeadEmitter();
    ParticleSettings& settings = burst->settings();
    settings.startColor = settings.endColor = color;
    settings.startSize /= 2;
    // Taken from the start size that has just been halved: 40 becomes 20, and the end size 10.
    settings.endSize = settings.startSize / 2;
    settings.duration /= 2;
    burst->setPositionType(ParticlePositionType::Relative);
    burst->setBlendFunc(blend::premultiplied);
    return burst;
}

void CarParticles::createNitroEmitter()
{
    nitroEmitter_ = createEmitter("Particles/burst_small.plist");
    ParticleSettings& flame = nitroEmitter_->settings();
    flame.duration = nitroSeconds;
    flame.startSize *= nitroSizeFactor;
    flame.startSizeVariance *= nitroSizeFactor;
    nitroEmitter_->setPositionType(ParticlePositionType::Grouped);
    nitroEmitter_->setVertexZ(nitroDepth);
    nitroEmitter_->setShaderProgram(ShaderCache::get().alphaTest());
    // Stays hidden until showNitro(), which updateAfterCollide() calls while a living car has its
    // boost.
    nitroEmitter_->setVisible(false);
    car_.addChild(nitroEmitter_);
}

void CarParticles::restartNitro()
{
    if (nitroEmitter_)
        nitroEmitter_->restart();
}

void CarParticles::showNitro()
{
    if (nitroEmitter_)
        nitroEmitter_->setVisible(true);
}

void CarParticles::placeNitro(Point position)
{
    if (nitroEmitter_)
        nitroEmitter_->setPosition(position);
}

void CarParticles::createSparkEmitter()
{
    sparkEmitter_ = createImpactBurst(sparkColor);
    // The same emitter serves each impact, so it must survive the end of a burst.
    sparkEmitter_->setAutoRemoveOnFinish(false);
    sparkEmitter_->setShaderProgram(ShaderCache::get().alphaTest());
    // The original speeds are kept so that setSparkPace() always scales from them. Two calls with
    // 0.5 give half the speed, not a quarter.
    sparkEmitterSpeed_ = sparkEmitter_->settings().speed;
    sparkEmitterSpeedVar_ = sparkEmitter_->settings().speedVariance;
    car_.addChild(sparkEmitter_);
}

void CarParticles::startSparks(Point worldPosition, float depth)
{
    if (!sparkEmitter_)
        createSparkEmitter();
    sparkEmitter_->setVertexZ(depth);
    sparkEmitter_->restart();
    // The emitter is a child of the car, so the world position has to be converted into the car's
    // own space.
    sparkEmitter_->setPosition(car_.convertToNodeSpace(worldPosition));
    sparkEmitter_->setVisible(true);
    // The age starts again with each impact, so a new burst is not hidden by the time of the one
    // before.
    sparkEmitterTime_ = 0;
}

void CarParticles::setSparkPace(float factor)
{
    // The visible flag doubles as the running state, so this also covers the time before the first
    // impact, when there is no emitter.
    if (!areSparksFlying())
        return;
    sparkEmitter_->settings().speed = sparkEmitterSpeed_ * factor;
    sparkEmitter_->settings().speedVariance = sparkEmitterSpeedVar_ * factor;
}

void CarParticles::ageSparks(float dt)
{
    if (!areSparksFlying())
        return;
    sparkEmitterTime_ += dt;
    // Sparks given off for 0.1 seconds are hidden after 0.4, which leaves the last ones time to
    // fade. Hiding them also stops the ageing.
    if (sparkEmitterTime_ > sparkAfterglow * sparkEmitter_->settings().duration)
        sparkEmitter_->setVisible(false);
}

bool CarParticles::areSparksFlying() const
{
    return sparkEmitter_ && sparkEmitter_->isVisible();
}

void CarParticles::splash(Point position, float depth, float speed, bool isTar)
{
    if (!splashBatch_) {
        splashBatch_ = ParticleBatch::create();
        splashBatch_->setShaderProgram(ShaderCache::get().alphaTest());
        car_.addChild(splashBatch_);
    }
    // A reference, so that the model built below is stored in the member and used again for later
    // splashes of the same kind.
    Ref<ParticleSystem>& model = isTar ? tarModel_ : waterModel_;
    if (!model)
        model = createSplashModel(isTar);

    ParticleSystem* drops = createSplash(*model, speed);
    drops->setPosition(position);
    // The depth belongs to the whole batch, so drops that are still flying from earlier splashes
    // move to it too.
    splashBatch_->setVertexZ(depth);
    splashBatch_->addChild(drops);
}

} // namespace kart
