/*
 * Checks that CommonEmitter builds particle systems from definition files that it reads once and
 * keeps, and from settings made in code. The tests write the property lists themselves and change
 * them afterwards, so that a kept result can be told from a fresh read. The instance is shared,
 * and purgeInstance() makes it forget what it has read.
 */
#include "toolkit/common_emitter.h"

#include "engine/core/log.h"
#include "engine/files/property_list.h"
#include "engine/particles/particle_system.h"
#include "toolkit/widget_fixture.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace kart;

namespace {

class CommonEmitterTest : public WidgetFixture {
protected:
    CommonEmitterTest() { addPicture("stars_grayscale.png", 8, 8); }

    void writeDefinition(std::string_view path, int maxParticles)
    {
        // Emission lasts 0.2 seconds and a particle another 0.2, so a burst is over after 0.4.
        assets.write(path, formatPropertyList(Dictionary{{"maxParticles", maxParticles},
                                                         {"particleLifespan", 0.2},
                                                         {"duration", 0.2},
                                                         {"textureFileName", "stars_grayscale.png"}}));
    }

    // Bound once for each test; after purgeInstance() the new instance has to be fetched with
    // getInstance().
    CommonEmitter& emitters = *CommonEmitter::getInstance();
};

TEST_F(CommonEmitterTest, ABurstComesFromThePreloadedDefinitionAndRemovesItself)
{
    writeDefinition("Particles/StampHit.plist", 30);
    emitters.loadAll();
    // The file now says 99, so a burst of 30 proves that the preloaded definition was used.
    writeDefinition("Particles/StampHit.plist", 99);

    const Ref<ParticleSystem> burst = show(emitters.createEnemyDeadEmitter());
    EXPECT_EQ(burst->settings().maxParticles, 30);
    runFor(0.1F);
    EXPECT_GT(burst->getParticleCount(), 0);
    // Now 0.6 seconds have passed. The reference keeps the burst alive, so its missing parent can
    // still be checked.
    runFor(0.5F);
    EXPECT_EQ(burst->getParent(), nullptr);

    CommonEmitter::purgeInstance();
    EXPECT_EQ(CommonEmitter::getInstance()->createEnemyDeadEmitter()->settings().maxParticles, 99);
}

TEST_F(CommonEmitterTest, AMissingOrPicturelessDefinitionEmitsNothingAndIsReportedOnceByItsFile)
{
    // This file exists but names no picture, while the one for the supercoin is not written at
    // all.
    assets.write("Particles/StampHit.plist", formatPropertyList(Dictionary{{"maxParticles", 30}}));
    const std::pair<std::string, std::string> cases[] = {
        {"Particles/Supercoin.plist", assets.pathOf("Particles/Supercoin.plist") + ": no such file"},
        {"Particles/StampHit.plist",
         assets.pathOf("Particles/StampHit.plist") + ": the particle definition names no picture"},
    };
    for (const auto& [path, message] : cases) {
        // A new capture for each case, so the single line expected below belongs to that file
        // alone.
        const LogCapture log;
        const Ref<ParticleSystem> empty = show(ParticleSystem::create());
        for (int burst = 0; burst < 3; ++burst)
            EXPECT_FALSE(emitters.initEmitter(empty, path));
        // Asks for the same path through its factory method, the fourth attempt that has to share
        // one report.
        show(path == cases[0].first ? emitters.createSupercoinEmitter() : emitters.createEnemyDeadEmitter());
        runFor(0.1F);
        EXPECT_EQ(empty->getParticleCount(), 0);
        EXPECT_EQ(emitters.getEmitterDictionary(path), nullptr);
        ASSERT_EQ(log.lines().size(), 1U) << log.text();
        EXPECT_THAT(log.text(), testing::HasSubstr(message));

        // Not read again in this run.
        writeDefinition(path, 30);
        EXPECT_FALSE(emitters.initEmitter(empty, path));
    }
}

TEST_F(CommonEmitterTest, TheStarsThatAreMadeInCodeNeverRunOut)
{
    const ParticleSystem* stars = show(emitters.createDeadEmitter());
    runFor(10);
    EXPECT_NEAR(stars->getParticleCount(), 23, 3);
    EXPECT_NE(stars->getTexture(), nullptr);
}

} // namespace
