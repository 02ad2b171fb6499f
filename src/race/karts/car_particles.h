#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace engine {
class Node;
class ParticleBatch;
class ParticleSystem;
} // namespace engine

namespace kart {

/// The short burst of a wall hit or a crash. It removes itself when it has finished.
engine::ParticleSystem* createImpactBurst(engine::RgbaF color);

/// The particles that a car gives off. They are children of the car's node.
class CarParticles {
public:
    explicit CarParticles(engine::Node& car) : car_(car) {}

    /// The boost's flame. A car that has none ignores the other three calls.
    void createNitroEmitter();
    void restartNitro();
    void showNitro();
    void placeNitro(engine::Point position);

    void startSparks(engine::Point worldPosition, float depth);
    /// Sets the pace of sparks that are flying, as a multiple of the usual one.
    void setSparkPace(float factor);
    /// Hides the sparks once they have burnt out.
    void ageSparks(float dt);

    /// Drops of water or tar, which grow with the car's speed.
    void splash(engine::Point position, float depth, float speed, bool isTar);

private:
    void createSparkEmitter();
    bool areSparksFlying() const;

    engine::Node& car_;
    engine::ParticleSystem* nitroEmitter_ = nullptr;
    engine::ParticleSystem* sparkEmitter_ = nullptr;
    engine::ParticleBatch* splashBatch_ = nullptr;
    /// A car in a puddle splashes in every frame. These are copied, so that no definition is read again.
    engine::Ref<engine::ParticleSystem> waterModel_;
    engine::Ref<engine::ParticleSystem> tarModel_;
    float sparkEmitterTime_ = 0;
    float sparkEmitterSpeed_ = 0;
    float sparkEmitterSpeedVar_ = 0;
};

} // namespace kart
