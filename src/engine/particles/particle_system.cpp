/*
 * Loads particle definitions, then emits, moves and draws the particles. Initialising ends in a
 * restart, which turns emission on; each update then emits, advances every particle and erases the
 * dead, and drawing makes one quad of each that is left. All systems share one count of living
 * particles, which must follow every birth, death, restart and destruction, since emission is held
 * to what it leaves free. A particle keeps its birthplace in a resting space, and drawing maps it
 * back into the emitter's space.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/files/property_list.h"
#include "engine/particles/particle.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view logTag = "particles";
/// Of every system together.
int liveParticles = 0;
/// After the ordinary updates, which move the emitters.
constexpr int updatePriority = 1;

BlendFunc readBlend(const Dictionary& definition)
{
    // Each factor falls back by itself, so a definition may give only one of the two.
    const auto factor = [&](const char* key, BlendFactor fallback) {
        const Value* value = definition.find(key);
        return value ? static_cast<BlendFactor>(value->asInt()) : fallback;
    };
    return {factor("blendFuncSource", blend::premultiplied.source),
            factor("blendFuncDestination", blend::premultiplied.destination)};
}

Rgba vertexColor(RgbaF color)
{
    // fmax also turns a value that is not a number into 0.
    const auto byte = [](float level) {
        return static_cast<std::uint8_t>(std::lrint(std::fmin(std::fmax(level, 0.0F), 1.0F) * 255));
    };
    return premultiply({byte(color.r), byte(color.g), byte(color.b)}, byte(color.a));
}

VertexQuad quadOf(const Particle& particle, Point center)
{
    // The spin runs clockwise, hence the minus sign. The vector is half a side long: a size of 10
    // puts the edges 5 from the centre, and a size that has shrunk below 0 counts as 0 instead of
    // turning the quad over.
    const Point right =
        unitVector(-toRadians(particle.spin.value)) * (std::max(particle.size.value, 0.0F) / 2);
    // The same vector after a quarter turn counter-clockwise: (5, 0) gives (0, 5).
    const Point up{-right.y, right.x};
    VertexQuad quad = makeQuad({}, {}, vertexColor(particle.color()));
    quad.bottomLeft.position = center - right - up;
    quad.bottomRight.position = center + right - up;
    quad.topLeft.position = center - right + up;
    quad.topRight.position = center + right + up;
    return quad;
}

std::string pictureOf(const Dictionary& definition)
{
    return definition.get("textureFileName").asString();
}

} // namespace

Result<Dictionary> readParticleDefinition(std::string_view name)
{
    const Result<std::string> path = Files::get().findAsset(name);
    if (!path)
        return path.failure();
    Result<Dictionary> definition = readDictionaryFile(*path);
    if (definition && pictureOf(*definition).empty())
        return Failure{*path, "the particle definition names no picture"};
    return definition;
}

ParticleSystem* ParticleSystem::create()
{
    return make<ParticleSystem>();
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem()
{
    // The shared count outlives this system. Without this, its particles would take room from the
    // others for good.
    liveParticles -= getParticleCount();
}

bool ParticleSystem::initWithDictionary(const Dictionary& definition)
{
    const std::string picture = pictureOf(definition);
    // The picture is loaded before anything is set, so a refusal changes nothing.
    Texture* texture = picture.empty() ? nullptr : TextureCache::get().load(picture);
    if (!texture)
        return false;

    setTexture(texture);
    setBlendFunc(readBlend(definition));
    initWithSettings(ParticleSettings::fromDictionary(definition));
    return true;
}

bool ParticleSystem::initWithFile(std::string_view name)
{
    const Result<Dictionary> definition = readParticleDefinition(name);
    if (!definition)
        logFailure(logTag, definition.failure());
    return definition && initWithDictionary(*definition);
}

void ParticleSystem::initWithSettings(const ParticleSettings& settings)
{
    settings_ = settings;
    // Settings need not come from a definition, so the count is clamped here too; a negative one
    // would become a huge size in the `reserve` below.
    settings_.maxParticles = std::clamp(settings.maxParticles, 0, ParticleSettings::mostParticles);
    particles_.reserve(static_cast<std::size_t>(settings_.maxParticles));
    restart();
}

Texture* ParticleSystem::getTexture() const
{
    return texture_;
}

void ParticleSystem::setTexture(Texture* texture)
{
    texture_ = texture;
}

void ParticleSystem::setBlendFunc(BlendFunc blend)
{
    // Textures and vertex colours are already multiplied by their opacity.
    if (blend.source == BlendFactor::SourceAlpha)
        blend.source = BlendFactor::One;
    blend_ = blend;
}

void ParticleSystem::setShaderProgram(ShaderProgram* program)
{
    program_ = program;
}

void ParticleSystem::restart()
{
    // Has to come before the clearing, as the count is the size of the vector.
    liveParticles -= getParticleCount();
    particles_.clear();
    emitting_ = true;
    elapsed_ = 0;
    due_ = 0;
}

int ParticleSystem::getParticleCount() const
{
    return static_cast<int>(particles_.size());
}

void ParticleSystem::onEnter()
{
    scheduleUpdate(updatePriority);
    Node::onEnter();
}

void ParticleSystem::update(float dt)
{
    // Emission comes first, so newborn particles are advanced by this step as well.
    if (emitting_)
        emit(dt);
    for (Particle& particle : particles_)
        particle.advance(settings_, dt);
    // Written as "not above 0" so that a time that is not a number also counts as dead.
    liveParticles -= static_cast<int>(
        std::erase_if(particles_, [](const Particle& particle) { return !(particle.timeLeft > 0); }));

    // Stays last, because leaving the parent may release this system.
    if (removesOnFinish_ && !emitting_ && particles_.empty())
        removeFromParent();
}

void ParticleSystem::emit(float dt)
{
    // The smaller of this system's room and the shared one: with 90 of 100 alive here and 19,995
    // everywhere, it is 5. It is 0 when the limit was lowered below the living count.
    const int room =
        std::max(std::min(settings_.maxParticles - getParticleCount(), mostLiveParticles - liveParticles), 0);
    // At 50 a second, a step of 0.05 makes 2.5 due: two are born and 0.5 is carried over. The cap
    // keeps a full system from saving up births and releasing them in a burst.
    due_ = std::fmin(due_ + settings_.emissionRate * dt, static_cast<float>(room));
    const Point birthplace = restingSpace().apply(Point());
    while (due_ >= 1) {
        particles_.emplace_back(settings_, birthplace, ParticleChance::get());
        ++liveParticles;
        due_ -= 1;
    }

    elapsed_ += dt;
    // Checked after the births, so the step that passes the end still emits. A duration of 0
    // therefore emits for one step of more than no time.
    if (settings_.duration != ParticleSettings::endless && elapsed_ > settings_.duration)
        stop();
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& own)
{
    if (particles_.empty() || !texture_)
        return;

    const Material material{.texture = texture_, .program = program_, .blend = blend_};
    // Undoes what `emit` applied, but with the emitter's present place. If a free emitter has only
    // moved 10 to the right since a birth, the birthplace now lies at -10, and the particle stays
    // put in the world.
    const Transform toEmitter = restingSpace().inverted();
    for (const Particle& particle : particles_)
        renderer.drawQuad(material, own,
                          quadOf(particle, pathOrigin(toEmitter.apply(particle.origin)) + particle.position));
}

// Birth and drawing must use the same space, so a change of the position type also shifts
// particles already alive. Grouped ones get the identity, which leaves their birthplace at the
// emitter's origin wherever it goes.
Transform ParticleSystem::restingSpace() const
{
    if (positionType_ == ParticlePositionType::Free)
        return nodeToWorldTransform();
    return positionType_ == ParticlePositionType::Relative ? nodeToParentTransform() : Transform();
}

} // namespace engine
