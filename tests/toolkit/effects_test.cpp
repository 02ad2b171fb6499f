/*
 * Draws filters, particles, spot lights and phantom trails into real frames and compares the
 * pixels. Tiny textures in ink letters keep the expected pictures short enough to spell out.
 * Spotlight and Trails each build the scene that their tests share. A trail gains its phantoms in
 * step(), while draw() shows the present state, so the order of moves, steps and draws matters.
 */
#include "engine/core/log.h"
#include "engine/render/color_layer.h"
#include "engine/render/render_texture.h"
#include "support/gl_fixture.h"
#include "toolkit/effects/color_filter_sprite.h"
#include "toolkit/effects/particle_system_quad_ex.h"
#include "toolkit/effects/spot_light.h"
#include "toolkit/effects/sprite_phantom_move.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace kart {
namespace {

using Effects = GlFixture;

TEST_F(Effects, AFilterPaintsTheSilhouetteAndScalesAndFadesAsOne)
{
    // Three differently coloured pixels all come out red and the clear one stays clear, so only
    // the stencil's alpha counts.
    ColorFilterSprite* filter = ColorFilterSprite::create(textureOf({"G.", "BW"}), {0, 0, 2, 2}, ink::red);
    Node* parent = show(Node::create());
    parent->addChild(filter);
    filter->setPosition({2, 2});
    EXPECT_THAT(drawCorner(4, 4), ElementsAre("....", ".R..", ".RR.", "...."));

    filter->setScale(2);
    // The colour replaces the red, and the doubled picture, centred on (2, 2), now fills all of
    // the 4x4 corner.
    filter->setColor(colors::yellow);
    EXPECT_THAT(drawCorner(4, 4), ElementsAre("YY..", "YY..", "YYYY", "YYYY"));

    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    EXPECT_THAT(pixelAt(draw(), 0, 0), isColor({128, 128, 0, 255}));
    EXPECT_FALSE(ColorFilterSprite::create(nullptr, ink::red));
}

TEST_F(Effects, AFilterCoversAStencilThatIsAlreadyScaled)
{
    Sprite* stencil = Sprite::createFromTexture(textureOf({"G.", "BW"}));
    // Scaled before the filter is made, so the filter has to come out four pixels wide and two
    // high.
    stencil->setScaleX(2);
    show(ColorFilterSprite::create(stencil, ink::red))->setPosition({2, 1});
    EXPECT_THAT(drawCorner(4, 2), ElementsAre("RR..", "RRRR"));
}

TEST_F(Effects, ParticlesStayBehindOnlyOnTheChosenAxis)
{
    // The emitter moves from (10, 10) to (50, 70). A coordinate of 10 means that the particle
    // stayed behind on that axis, 50 or 70 that it followed. Grouped follows on both, whatever the
    // extra type says.
    const struct {
        tPositionTypeEx extra;
        ParticlePositionType type;
        Point center;
    } cases[] = {
        {tPositionTypeEx::Both, ParticlePositionType::Free, {10, 10}},
        {tPositionTypeEx::FreeX, ParticlePositionType::Free, {10, 70}},
        {tPositionTypeEx::FreeY, ParticlePositionType::Free, {50, 10}},
        {tPositionTypeEx::RelativeX, ParticlePositionType::Relative, {10, 70}},
        {tPositionTypeEx::RelativeY, ParticlePositionType::Relative, {50, 10}},
        {tPositionTypeEx::FreeX, ParticlePositionType::Grouped, {50, 70}},
    };
    ParticleSettings dot;
    // One long-lived dot of a fixed size, so the centre of the painted box is the particle's
    // place.
    dot.maxParticles = 1;
    dot.life = dot.duration = dot.emissionRate = 100;
    dot.startSize = dot.endSize = 4;
    dot.startColor = dot.endColor = {1, 1, 1, 1};
    for (const auto& expected : cases) {
        ParticleSystemQuadEx* emitter = showAt(ParticleSystemQuadEx::create(), {10, 10});
        emitter->initWithSettings(dot);
        emitter->setTexture(textureOf({"W"}));
        emitter->setPositionType(expected.type);
        emitter->setPositionTypeEx(expected.extra);
        // The particle is born here, before the move, and no step follows the move.
        step();
        emitter->setPosition({50, 70});
        EXPECT_EQ(paintedBox(draw()).center(), expected.center);
        emitter->removeFromParent();
    }
}

struct Spotlight : GlFixture {
    Spotlight()
    {
        // The shade goes in last and so covers the green, which shows only through the hole.
        show(ColorLayer::create(ink::green));
        show(light.get());
        showAt(shade.get());
    }

    // Must be declared before the light, whose initializer uses it.
    Ref<RenderTexture> shade = RenderTexture::create(1136, 640);
    Ref<SpotLight> light = SpotLight::create(shade, 100, ink::blue);
};

TEST_F(Spotlight, CutsASoftHoleThatFollowsItAlsoAfterItHasLeftTheStage)
{
    const auto expectHoleAt = [this](int x, int y) {
        const Image frame = draw();
        EXPECT_THAT(pixelAt(frame, x, y), isColor(ink::green, 4));
        // Halfway along the radius of 100, green and blue mix in equal parts; at 101 the shade is
        // whole.
        EXPECT_THAT(pixelAt(frame, x + 50, y), isColor({0, 127, 128, 255}, 4));
        EXPECT_THAT(pixelAt(frame, x, y - 50), isColor({0, 127, 128, 255}, 4));
        EXPECT_THAT(pixelAt(frame, x - 101, y), isColor(ink::blue));
    };
    // Nobody has placed the light yet, so it starts in the middle of the 1136x640 stage.
    expectHoleAt(568, 320);

    light->removeFromParent();
    step();
    // Order -1 puts the light before the green layer and the shade, and the hole must still appear
    // in the right place.
    scene().addChild(light, -1);
    light->setPosition({200, 150});
    expectHoleAt(200, 150);
    EXPECT_THAT(pixelAt(draw(), 568, 320), isColor(ink::blue));
}

TEST_F(Spotlight, SpreadsOutAndTakesTheShadeWithIt)
{
    light->setSpotLightRadius(291);
    light->spreadOutAndRemove();
    // The radius needs one step to get going and then grows by 3 a frame: 291, 294, 297, 300. The
    // step after that removes both nodes.
    step(1 + 3);
    EXPECT_EQ(light->getSpotLightRadius(), 300);
    EXPECT_TRUE(shade->getParent());
    step();
    EXPECT_FALSE(shade->getParent());
    EXPECT_FALSE(light->getParent());
}

struct Trails : GlFixture {
    Trails()
    {
        // With the corner as anchor, the sprite's x is also its leftmost painted pixel.
        sprite->setAnchorPoint({});
        carrier->addChild(sprite);
    }

    template <class Trail>
    Trail* follow()
    {
        Trail* trail = show(Trail::create(sprite));
        trail->setPhantomDistance(4);
        trail->setDuration(1);
        return trail;
    }

    Node* carrier = show(Node::create());
    Ref<Sprite> sprite = Sprite::createFromTexture(textureOf({"RG"}));
};

TEST_F(Trails, PhantomsLookLikeTheSpriteFadeAndAreUsedAgain)
{
    const LogCapture log;
    const auto& phantoms = follow<SpritePhantomMove>()->getRender()->getChildren();
    sprite->setFlipX(true);
    sprite->setPositionX(5);
    step();
    sprite->setPositionX(7);
    // No time passes, so nothing fades, and a move of 2 is too short for another phantom. The
    // flipped phantom stays at 5 beside the sprite at 7.
    step(1, 0);
    EXPECT_THAT(drawCorner(10, 1), ElementsAre(".....GRGR."));
    ASSERT_EQ(phantoms.size(), 1U);
    const unsigned firstId = phantoms[0]->getId();

    step(1, 0.25F);
    EXPECT_THAT(pixelAt(draw(), 6, 0), isColor({127, 0, 0, 255}));
    step(1, 0.75F);
    EXPECT_TRUE(phantoms.empty());

    sprite->setPositionX(10);
    step();
    ASSERT_EQ(phantoms.size(), 1U);
    // The same id shows that the faded phantom was taken up again, and it has to be fully opaque
    // once more.
    EXPECT_EQ(phantoms[0]->getId(), firstId);
    EXPECT_EQ(phantoms[0]->getOpacity(), 255);
    // The pool logs objects that come back while others still own them, so silence means each
    // phantom was released first.
    EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("OneClassPool")));
}

TEST_F(Trails, ALeapIsPaidOffAtOnePhantomAFrame)
{
    auto* trail = follow<SpritePhantomMove>();
    const auto countAfter = [&](float x) {
        sprite->setPositionX(x);
        step();
        return trail->getRender()->getChildren().size();
    };
    // A move of exactly 4 is not enough. At 10 one phantom pays off 4 and leaves 6, the next
    // leaves 2, and then nothing more is due.
    EXPECT_EQ(countAfter(4), 0U);
    EXPECT_EQ(countAfter(10), 1U);
    EXPECT_EQ(countAfter(10), 2U);
    EXPECT_EQ(countAfter(10), 2U);

    trail->setEnable(false);
    EXPECT_EQ(countAfter(14), 2U);
    trail->setEnable(true);
    sprite->removeFromParent();
    EXPECT_EQ(countAfter(18), 2U);
    EXPECT_FALSE(trail->isCreate());
}

TEST_F(Trails, OnlyTheWorldTrailFollowsASpriteThatIsCarried)
{
    const auto* local = follow<SpritePhantomMove>();
    follow<SpritePhantomWorldMove>();
    // Only the carrier moves. The sprite stays at 0 within it, so the local trail sees no
    // movement.
    for (const float x : {100.0F, 5.0F}) {
        carrier->setPositionX(x);
        step();
    }
    // Moved without a step, so the phantom left at 5 and the sprite at 8 can be seen side by side.
    carrier->setPositionX(8);
    EXPECT_THAT(drawCorner(10, 1), ElementsAre(".....RG.RG"));
    // Nothing is painted further right, so the world trail left no phantom at 100, where its first
    // step found the sprite.
    EXPECT_EQ(paintedBox(draw()).maxX(), 10);
    EXPECT_TRUE(local->getRender()->getChildren().empty());
}

} // namespace
} // namespace kart
