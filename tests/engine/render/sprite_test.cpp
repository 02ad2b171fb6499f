/*
 * Checks which part of a texture a sprite shows, which way up, and in what colour, by comparing
 * small pictures with the pixels drawn. The last test reads the sprite's texture rectangle
 * instead, to follow an animation through time.
 */
#include "engine/render/sprite.h"

#include "engine/render/animate.h"
#include "engine/render/texture.h"
#include "support/gl_fixture.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using Sprites = GlFixture;

TEST_F(Sprites, TextureRectanglesCountFromTheTopLeftAndTurnClockwise)
{
    // The rectangle skips the left column and takes the top two rows, RG over BY. Centred on 1, 1
    // it fills the corner, and the clockwise turn brings B to the top left.
    Sprite* sprite = show(Sprite::createFromTexture(textureOf({"WRG", "WBY", "WWW"}), {1, 0, 2, 2}));
    sprite->setPosition({1, 1});
    EXPECT_THAT(drawCorner(3, 2), ElementsAre("RG.", "BY."));

    sprite->setRotation(90);
    EXPECT_THAT(drawCorner(3, 2), ElementsAre("BR.", "YG."));
}

TEST_F(Sprites, ARotatedTrimmedFrameShowsUprightAndFlipsWithinItsWholeSize)
{
    // "RGB" over "YWW", turned clockwise, and trimmed from the top left of a picture of 4x3.
    const FrameLayout layout{{0, 0, 3, 2}, true, {-0.5F, 0.5F}, {4, 3}};
    Sprite* sprite =
        showAt(Sprite::createFromFrame(SpriteFrame::create(textureOf({"YR", "WG", "WB"}), layout)));
    EXPECT_EQ(sprite->getContentSize(), (Size{4, 3}));

    const struct {
        bool flipX, flipY;
        std::vector<std::string> picture;
    } cases[] = {
        {false, false, {"RGB.", "YWW.", "...."}},
        {true, false, {".BGR", ".WWY", "...."}},
        {false, true, {"....", "YWW.", "RGB."}},
    };
    // Flipping mirrors the whole 4x3 picture, so the trimmed column and row change sides along
    // with the visible part.
    for (const auto& c : cases) {
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        EXPECT_THAT(drawCorner(4, 3), ElementsAreArray(c.picture));
    }
}

TEST_F(Sprites, TheWrapModeDecidesOutsideTheImage)
{
    // The rectangle starts one column left of the image and two rows above it. Repeat makes column
    // -1 the last one, W, and clamping shows the top row three times.
    Sprite* sprite = showAt(Sprite::createFromTexture(textureOf({"RGWW", "BYWW"}), {-1, -2, 6, 5}));
    sprite->getTexture()->setWrap(TextureWrap::Repeat, TextureWrap::ClampToEdge);
    EXPECT_THAT(drawCorner(7, 6),
                ElementsAre(".......", "WRGWWR.", "WRGWWR.", "WRGWWR.", "WBYWWB.", "WBYWWB."));

    sprite->setFlipX(true);
    sprite->setFlipY(true);
    EXPECT_THAT(drawCorner(7, 5), ElementsAre("BWWYBW.", "BWWYBW.", "RWWGRW.", "RWWGRW.", "RWWGRW."));
}

TEST_F(Sprites, ARepeatingPictureStaysExactMillionsOfPixelsFromItsCorner)
{
    Texture* texture = textureOf({"RGBY", "GBYR"});
    texture->setWrap(TextureWrap::Repeat, TextureWrap::Repeat);
    // From 16'777'216 on, a float can't hold odd whole numbers, so texture positions can't simply
    // be counted from the far corner. Screen column 1000 is column 20'001'002 of the picture,
    // which is 2 modulo 4, hence the B that starts the upper row.
    showAt(Sprite::createFromTexture(texture, {0, 0, 25'600'000, 5'120'000}), {-20'000'002, -640});

    EXPECT_THAT(spell(draw(), 1000, 500, 6, 2), ElementsAre("BYRGBY", "YRGBYR"));
}

TEST_F(Sprites, ColourAndOpacityReachChildrenOnlyWhereThatIsSwitchedOn)
{
    showAt(Sprite::createFromTexture(textureOf({"BB"})));
    Sprite* parent = showAt(Sprite::createFromTexture(textureOf({"W"})));
    parent->setColor(colors::red);
    parent->setOpacity(102);
    Sprite* child = Sprite::createFromTexture(parent->getTexture());
    child->setPosition({1.5F, 0.5F});
    parent->addChild(child);

    const Rgba fadedRedOverBlue{102, 0, 153};
    EXPECT_THAT(pixelAt(draw(), 0, 0), isColor(fadedRedOverBlue));
    EXPECT_THAT(pixelAt(draw(), 1, 0), isColor(ink::white));

    parent->setCascadeColorEnabled(true);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_THAT(pixelAt(draw(), 1, 0), isColor(fadedRedOverBlue));
}

TEST_F(Sprites, SmoothingDoesNotBleedTheColourOfTransparentPixels)
{
    Image image = imageOf({"R."});
    image.at(1, 0) = {0, 255, 0, 0};
    showAt(Sprite::createFromTexture(Texture::create(image)))->setScale(50);

    // The pixel's centre is 50.5 / 50 = 1.01 texels in, so red weighs 0.49 and gives 125. The
    // clear texel's green must add nothing.
    EXPECT_THAT(pixelAt(draw(), 50, 10), isColor({125, 0, 0}));
}

TEST_F(Sprites, AnAnimationShowsEachFrameForItsTimeAndKeepsTheLast)
{
    Texture* texture = textureOf({"RGB"});
    Animation* animation =
        Animation::createFromRects(texture, {{0, 0, 1, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}}, 0.25F);
    Sprite* sprite = show(Sprite::create());
    sprite->runAction(Animate::create(animation));

    std::vector<float> shown;
    for (int i = 0; i < 9; ++i) {
        // The first step only starts the action, so the readings fall at 0, 0.11, 0.22, 0.33 and
        // so on. Frames change after 0.25 and 0.5, and 0.77 is past the end.
        step(1, 0.11F);
        shown.push_back(sprite->getTextureRect().minX());
    }
    EXPECT_THAT(shown, ElementsAre(0, 0, 0, 1, 1, 2, 2, 2, 2));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0U);
}

} // namespace
