/*
 * Runs particle systems for a fixed time on a 200 by 200 stage and compares particle counts,
 * painted boxes and pixels with values worked out by hand. load() writes a property list to the
 * assets and reads it back through initWithFile(), so the tests cover parsing as well as motion.
 * Its default effect is one motionless square, and a test passes in just the entries that matter
 * to it. Later tests check batching, repeatability and the limits on particle numbers.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/files/property_list.h"
#include "engine/particles/particle_batch.h"
#include "engine/render/texture_cache.h"
#include "support/gl_fixture.h"

namespace engine {
namespace {

using support::isColor;
using support::pixelAt;

class ParticleSystemTest : public support::GlFixture {
protected:
    // The picture is a single white pixel, so the particle's own colour reaches the screen
    // unchanged by the texture.
    ParticleSystemTest()
    {
        restart({200, 200});
        EXPECT_TRUE(support::imageOf({"W"}).savePng(assets.pathOf("dot.png")));
    }

    /// One red square of 4 points that lives a second and is born in the first frame, unless `changes`
    /// say otherwise.
    ParticleSystem* load(const Dictionary& changes = {})
    {
        // A finish size of -1 keeps the start size: the batch test still finds squares of 4 points
        // halfway through their life.
        Dictionary definition{
            {"textureFileName", "dot.png"}, {"maxParticles", 1},        {"particleLifespan", 1},
            {"startParticleSize", 4},       {"finishParticleSize", -1}, {"startColorRed", 1},
            {"startColorAlpha", 1},         {"finishColorRed", 1},      {"finishColorAlpha", 1}};
        // An entry in `changes` replaces the default with the same key or adds a new one.
        for (const DictionaryEntry& change : changes)
            definition.set(change.key, change.value);
        assets.write("effect.plist", formatPropertyList(definition));

        ParticleSystem* system = ParticleSystem::create();
        EXPECT_TRUE(system->initWithFile("effect.plist"));
        // The high rate makes the particle appear in the first frame. A test that gives a duration
        // is about emission itself, so it keeps the rate derived from its definition.
        if (!changes.contains("duration"))
            system->settings().emissionRate = 1000;
        system->setPosition({100, 100});
        return system;
    }

    Rect painted() { return support::paintedBox(draw()); }
};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndLeavesWithItsLastParticle)
{
    // 40 particles with a life of 1 second give a rate of 40 a second, so half a second of
    // emission yields about 20. At 0.9 seconds the oldest is still alive. The Ref keeps the system
    // valid after it has removed itself, when getParent() is asked once more.
    const Ref<ParticleSystem> system = show(load({{"maxParticles", 40}, {"duration", 0.5}}));
    system->setAutoRemoveOnFinish(true);
    runFor(0.9F);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_NEAR(system->getParticleCount(), 20, 1);

    system->restart();
    EXPECT_EQ(system->getParticleCount(), 0);
    // The last particle is born at about 0.5 seconds and dies at about 1.5, so the system must
    // still be in the scene at 1.4 and gone at 1.6.
    runFor(1.4F);
    EXPECT_TRUE(system->getParent());
    runFor(0.2F);
    EXPECT_FALSE(system->getParent());
}

TEST_F(ParticleSystemTest, BothModesMoveAParticleAsDefined)
{
    // Speed 100 covers 50 points in half a second. A pull of 240 adds 240 * 0.5 * 0.5 / 2 = 30 in
    // continuous motion, so the tables' 69 and 139 lie one point from the ideal 70 and 140. In the
    // radius mode 80 shrinks to 40, which puts the particle left of the centre at 60. With a
    // minimum of -1 the radius stays 50, and 180 degrees a second turns it by 90, from the left to
    // below.
    const struct {
        Dictionary definition;
        Point afterHalfASecond;
    } cases[] = {
        {{{"speed", 100}, {"angle", 90}}, {100, 150}},
        {{{"speed", 100}, {"gravityy", -240}}, {150, 69}},
        {{{"speed", 20}, {"radialAcceleration", 240}}, {139, 100}},
        {{{"emitterType", 1}, {"maxRadius", 80}}, {60, 100}},
        {{{"emitterType", 1}, {"maxRadius", 50}, {"minRadius", -1}, {"rotatePerSecond", 180}}, {100, 50}},
    };
    for (const auto& expected : cases) {
        ParticleSystem* system = show(load(expected.definition));
        runFor(0.5F);
        EXPECT_LE(distance(painted().center(), expected.afterHalfASecond), 1)
            << testing::PrintToString(expected.afterHalfASecond);
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, SizeAndColourRunFromStartToEndAndOpacityCountsOnce)
{
    // Halfway through, the size is (4 + 36) / 2 = 20, green is 0.5 and alpha is 0.5. Red 1 * 0.5
    // gives 128 and green 0.5 * 0.5 gives 64. Both blend factors must agree: with One the colour
    // has to be multiplied by alpha beforehand, and with SourceAlpha it must not be, or opacity
    // would count twice.
    for (const BlendFactor source : {BlendFactor::One, BlendFactor::SourceAlpha}) {
        ParticleSystem* system = show(load({{"finishParticleSize", 36},
                                            {"finishColorGreen", 1},
                                            {"finishColorAlpha", 0},
                                            {"blendFuncSource", static_cast<int>(source)}}));
        runFor(0.5F);
        EXPECT_EQ(painted(), Rect(90, 90, 20, 20));
        EXPECT_THAT(pixelAt(draw(), 100, 100), isColor({128, 64, 0, 255}));
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, ThePositionTypeDecidesWhatParticlesFollow)
{
    const struct {
        ParticlePositionType type;
        Point center;
    } cases[] = {
        {ParticlePositionType::Free, {100, 100}},
        {ParticlePositionType::Relative, {100, 130}},
        {ParticlePositionType::Grouped, {120, 130}},
    };
    for (const auto& expected : cases) {
        Node* kart = show(Node::create());
        kart->setScale(2);
        // At (50, 50) under a parent scaled by 2 the system sits at (100, 100) on the stage, where
        // the single particle is born during step().
        ParticleSystem* system = load();
        system->setPosition({50, 50});
        system->setPositionType(expected.type);
        kart->addChild(system);
        step();

        // Both nodes move after the birth. The parent's 30 shifts relative and grouped particles
        // up, while the system's own move of 10, doubled to 20 by the scale, shifts just the
        // grouped one.
        kart->setPositionY(30);
        system->setPositionX(60);
        EXPECT_EQ(painted().center(), expected.center);
        kart->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, ABatchDrawsItsSystemsInOneCall)
{
    ParticleBatch* batch = show(ParticleBatch::create());
    for (const int angle : {0, 180})
        batch->addChild(load({{"speed", 100}, {"angle", angle}}));
    // The two particles fly 50 points left and right to centres at 50 and 150. With 2 points of
    // half width each, the box runs from 48 to 152, which is 104 wide.
    runFor(0.5F);
    EXPECT_EQ(painted(), Rect(48, 98, 104, 4));
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(ParticleSystemTest, AMeteorLooksTheSameOnEveryRunAndLeavesTheGamesChanceAlone)
{
    const auto playMeteor = [this] {
        restart({200, 200});
        show(ParticleSystem::createMeteor())->setPosition({150, 50});
        runFor(0.75F);
        // The pixels are copied into a vector because `frame` ends with this lambda.
        const Image frame = draw();
        return std::vector(frame.getPixels().begin(), frame.getPixels().end());
    };
    // Notes the first number of the game's generator and rewinds it. If the effects drew from the
    // same generator, the number taken after both runs would differ.
    random::seed(1);
    const std::int32_t firstDraw = random::next();
    random::seed(1);

    const std::vector<Rgba> first = playMeteor();
    // Shows that the meteor was really painted, since two empty frames would also compare equal.
    EXPECT_GT(pixelAt(draw(), 140, 60).b, 200);
    EXPECT_TRUE(playMeteor() == first);
    EXPECT_EQ(random::next(), firstDraw);
}

TEST_F(ParticleSystemTest, ABadDefinitionEmitsNothingOrABoundedAmount)
{
    const LogCapture capture;
    // This system fails to load twice and stays in the scene, so its count at the end shows that a
    // failed load emits nothing.
    ParticleSystem* empty = show(ParticleSystem::create());
    EXPECT_FALSE(empty->initWithFile("missing.plist"));
    EXPECT_THAT(capture.text(), testing::HasSubstr("missing.plist"));
    assets.write("bare.plist", formatPropertyList(Dictionary{{"maxParticles", 9}}));
    EXPECT_FALSE(empty->initWithFile("bare.plist"));
    EXPECT_THAT(capture.text(), testing::HasSubstr(assets.pathOf("bare.plist") +
                                                   ": the particle definition names no picture"));
    // A lost picture leaves the particles to show its placeholder.
    ParticleSystem* unseen = load({{"maxParticles", 9}, {"textureFileName", "lost.png"}});
    EXPECT_TRUE(TextureCache::get().isPlaceholder(unseen->getTexture()));
    EXPECT_THAT(capture.text(), testing::HasSubstr("lost.png"));

    // The definition names a duration, so load() does not touch the rate, and the check below sees
    // the one computed from the capped count. The huge rate set afterwards must not break through
    // that cap.
    ParticleSystem* greedy = show(load({{"maxParticles", 2'000'000'000}, {"duration", -1}, {"speed", 1e38}}));
    // Its rate comes from the count that it is held to, one lifespan's worth a second.
    EXPECT_EQ(greedy->settings().emissionRate, ParticleSettings::mostParticles);
    greedy->settings().emissionRate = 1e9;
    step(2);
    EXPECT_EQ(empty->getParticleCount(), 0);
    EXPECT_EQ(greedy->getParticleCount(), ParticleSettings::mostParticles);
}

TEST_F(ParticleSystemTest, HoweverManySystemsThereAreTheirParticlesTogetherAreBounded)
{
    std::vector<ParticleSystem*> immortal;
    const auto living = [&] {
        int count = 0;
        for (const ParticleSystem* system : immortal)
            count += system->getParticleCount();
        return count;
    };
    // The five systems together ask for 50,000 particles, more than the shared limit. Their
    // lifespan is so long that none dies by itself, so room comes back only through a removal or a
    // restart.
    for (int system = 0; system < 5; ++system) {
        immortal.push_back(
            show(load({{"maxParticles", 10'000}, {"duration", -1}, {"particleLifespan", 3e38}})));
        immortal.back()->settings().emissionRate = 1e6;
    }
    runFor(1);
    EXPECT_EQ(living(), ParticleSystem::mostLiveParticles);

    // The particles of a system that has gone leave room for the others.
    immortal.front()->removeFromParent();
    // The pointer is dropped before the next step because nothing here keeps the removed system
    // alive, and living() would otherwise follow it.
    immortal.erase(immortal.begin());
    step();
    // The restart gives up the particles of this system and lets it emit again. It must reach its
    // full 10,000, so the room left by the removed one is really handed on.
    immortal.front()->restart();
    runFor(1);
    EXPECT_EQ(living(), ParticleSystem::mostLiveParticles);
    EXPECT_EQ(immortal.front()->getParticleCount(), 10'000);
}

} // namespace
} // namespace engine
