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
        assets.write(path, formatPropertyList(Dictionary{{"maxParticles", maxParticles},
                                                         {"particleLifespan", 0.2},
                                                         {"duration", 0.2},
                                                         {"textureFileName", "stars_grayscale.png"}}));
    }

    CommonEmitter& emitters = *CommonEmitter::getInstance();
};

TEST_F(CommonEmitterTest, ABurstComesFromThePreloadedDefinitionAndRemovesItself)
{
    writeDefinition("Particles/StampHit.plist", 30);
    emitters.loadAll();
    writeDefinition("Particles/StampHit.plist", 99);

    const Ref<ParticleSystem> burst = show(emitters.createEnemyDeadEmitter());
    EXPECT_EQ(burst->settings().maxParticles, 30);
    runFor(0.1F);
    EXPECT_GT(burst->getParticleCount(), 0);
    runFor(0.5F);
    EXPECT_EQ(burst->getParent(), nullptr);

    CommonEmitter::purgeInstance();
    EXPECT_EQ(CommonEmitter::getInstance()->createEnemyDeadEmitter()->settings().maxParticles, 99);
}

TEST_F(CommonEmitterTest, AMissingDefinitionEmitsNothingAndIsReportedOnce)
{
    const LogCapture log;
    const Ref<ParticleSystem> empty = show(emitters.createSupercoinEmitter());
    show(emitters.createSupercoinEmitter());
    runFor(0.1F);
    EXPECT_EQ(empty->getParticleCount(), 0);
    EXPECT_EQ(emitters.getEmitterDictionary("Particles/Supercoin.plist"), nullptr);
    ASSERT_EQ(log.lines().size(), 1U) << log.text();
    EXPECT_THAT(log.text(), testing::HasSubstr("Particles/Supercoin.plist: no such file"));

    // Not read again in this run.
    writeDefinition("Particles/Supercoin.plist", 30);
    EXPECT_FALSE(emitters.initEmitter(empty, "Particles/Supercoin.plist"));
}

TEST_F(CommonEmitterTest, TheStarsThatAreMadeInCodeNeverRunOut)
{
    const ParticleSystem* stars = show(emitters.createDeadEmitter());
    runFor(10);
    EXPECT_NEAR(stars->getParticleCount(), 23, 3);
    EXPECT_NE(stars->getTexture(), nullptr);
}

} // namespace
