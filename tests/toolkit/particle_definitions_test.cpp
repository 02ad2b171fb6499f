/*
 * Loads particle definitions from the baked assets, runs each one on the stage, and checks that it
 * paints, spreads and later dies out.
 */
#include "engine/files/files.h"
#include "engine/particles/particle_system.h"
#include "support/gl_fixture.h"
#include "toolkit/common_emitter.h"

using namespace engine;
using namespace support;

namespace kart {
namespace {

struct ParticleDefinitions : GlFixture {
    ParticleDefinitions() : GlFixture(Assets::Baked) { Files::get().setSearchPaths({"images/hd"}); }
};

TEST_F(ParticleDefinitions, EachShowsParticlesThatSpreadAndAllButTheFountainEnd)
{
    for (const std::string name :
         {"aura", "StampHit", "burst_small", "Supercoin", "ExplodingRing", "EnemyDead_big", "BulletDead"}) {
        SCOPED_TRACE(name);
        const Ref<ParticleSystem> emitter = showAt(ParticleSystem::create(), winSize().center());
        ASSERT_TRUE(CommonEmitter::getInstance()->initEmitter(emitter, "Particles/" + name + ".plist"));
        runFor(0.25F);
        // A box wider than two particles at their final size shows that they have moved apart.
        EXPECT_GT(paintedBox(draw()).size.width, 2 * emitter->settings().endSize);
        runFor(2);
        // After 2.25 s in all, only Supercoin may still have live particles.
        EXPECT_EQ(emitter->getParticleCount() > 0, name == "Supercoin");
        // The next emitter is drawn on the same stage, so this one must not add to its painted
        // box.
        emitter->removeFromParent();
    }
}

} // namespace
} // namespace kart
