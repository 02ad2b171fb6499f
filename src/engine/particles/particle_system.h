#pragma once

#include "engine/core/result.h"
#include "engine/core/value.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/blend_func.h"
#include "engine/scene/node.h"

#include <string_view>
#include <vector>

namespace engine {

class ShaderProgram;
class Texture;
struct Particle;

/// What living particles keep still in when their emitter moves.
enum class ParticlePositionType {
    Free,     ///< The world.
    Relative, ///< The emitter's parent.
    Grouped,  ///< The emitter itself.
};

/// A particle definition file: a property list that names its picture. A failure names the file.
Result<Dictionary> readParticleDefinition(std::string_view name);

/// An emitter and its particles. It runs while it is on the stage, visible or not, and allocates only
/// when it is initialised. Its chance comes from a stream of the stage's that only particles draw on.
class ParticleSystem : public Node {
public:
    /// Of all systems together. However many systems the game makes, and however long their particles
    /// live, no more than these cost a frame: once they are born, the rest wait until some have died.
    static constexpr int mostLiveParticles = 20'000;

    /// Empty: it emits nothing until it is initialised.
    static ParticleSystem* create();
    /// A ready-made endless ball of blue fire whose tail streams up and to the left.
    static ParticleSystem* createMeteor();
    ParticleSystem();
    ~ParticleSystem() override;

    /// Takes the settings, the blending and the picture ("textureFileName", an asset) of a definition,
    /// and starts. A definition that names no picture is refused, and it stays as it was; one whose
    /// picture cannot be read shows the texture cache's placeholder.
    bool initWithDictionary(const Dictionary& definition);
    /// As `initWithDictionary`, with the definition of `readParticleDefinition`, whose failure is logged.
    bool initWithFile(std::string_view name);
    void initWithSettings(const ParticleSettings& settings);

    /// A change holds for the particles born from then on; gravity and the mode, for all.
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    Texture* getTexture() const;
    void setTexture(Texture* texture);
    /// Source factors of one and of source alpha mean the same: opacity counts exactly once.
    void setBlendFunc(BlendFunc blend);
    BlendFunc getBlendFunc() const { return blend_; }
    /// Null takes the program of the enclosing batch, or else the standard one.
    void setShaderProgram(ShaderProgram* program);

    /// Free at first.
    void setPositionType(ParticlePositionType type) { positionType_ = type; }
    /// Whether it leaves its parent once it has stopped emitting and its last particle has died.
    void setAutoRemoveOnFinish(bool removes) { removesOnFinish_ = removes; }

    /// Ends the emission; the living particles live on.
    void stop() { emitting_ = false; }
    /// Drops the living particles and emits for the whole duration again.
    void restart();
    bool isEmitting() const { return emitting_; }
    int getParticleCount() const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const DrawState& own) override;

protected:
    /// Where a particle's path is drawn from, given where its birthplace now lies from the emitter.
    virtual Point pathOrigin(Point birthplace) const { return birthplace; }

private:
    void emit(float dt);
    /// From the emitter's space to the one that its particles keep still in.
    Transform restingSpace() const;

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    Ref<Texture> texture_;
    Ref<ShaderProgram> program_;
    BlendFunc blend_;
    ParticlePositionType positionType_ = ParticlePositionType::Free;
    bool removesOnFinish_ = false;
    bool emitting_ = false;
    float elapsed_ = 0;
    /// The fraction of a particle that is due but not yet born.
    float due_ = 0;
};

} // namespace engine
