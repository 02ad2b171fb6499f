/*
 * Builds a ready-made particle system from fixed settings, a glow texture painted in code and kept
 * in the texture cache, and additive blending.
 */
#include "engine/particles/particle_system.h"

#include "engine/render/image.h"
#include "engine/render/texture_cache.h"

#include <algorithm>

namespace engine {
namespace {

// Lives run from 1.0 to 2.2 seconds; at the mean, 80 a second for 1.6 seconds gives 128 living
// particles, which is maxParticles. An angle variance of 180 lets them start in any direction, and
// an end alpha of 0 fades them out.
constexpr ParticleSettings meteor{
    .maxParticles = 128,
    .emissionRate = 80,
    .duration = ParticleSettings::endless,
    .life = 1.6F,
    .lifeVariance = 0.6F,
    .positionVariance = {6, 6},
    .angleVariance = 180,
    .startSize = 64,
    .startSizeVariance = 12,
    .endSize = 40,
    .startColor = {0.25F, 0.5F, 0.9F, 1},
    .startColorVariance = {0.05F, 0.1F, 0.1F, 0},
    .endColor = {0.1F, 0, 0.3F, 0},
    .gravity = {-180, 180},
    .speed = 20,
    .speedVariance = 8,
};

/// A white disc that fades towards its rim.
Image paintGlow()
{
    constexpr int side = 32;
    constexpr float radius = side / 2.0F;
    Image glow(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Point pixel{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
            const float nearness = std::max(0.0F, 1 - distance(pixel, {radius, radius}) / radius);
            // This levels off at both ends: a nearness of 0.5 gives 0.25 * 2 = 0.5, an alpha of
            // 127.
            const float eased = nearness * nearness * (3 - 2 * nearness);
            glow.at(x, y) = {255, 255, 255, static_cast<std::uint8_t>(255 * eased)};
        }
    }
    return glow;
}

Texture* glowTexture()
{
    constexpr std::string_view key = "built-in particle glow";
    TextureCache& cache = TextureCache::get();
    // The glow is not painted again while the cache holds the entry.
    if (!cache.find(key))
        cache.add(key, Texture::create(paintGlow));
    return cache.find(key);
}

} // namespace

ParticleSystem* ParticleSystem::createMeteor()
{
    ParticleSystem* system = create();
    system->initWithSettings(meteor);
    system->setTexture(glowTexture());
    system->setBlendFunc(blend::additive);
    return system;
}

} // namespace engine
