/*
 * Checks the nodes that build their own geometry, such as layers, nine-slices, progress bars and
 * drawn lines, by reading back the pixels they leave. Several tests change one node between draws,
 * so a setter must also take effect on a shape already shown.
 */
#include "engine/render/draw_node.h"
#include "engine/render/gradient_layer.h"
#include "engine/render/nine_slice_sprite.h"
#include "engine/render/progress_bar.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "support/gl_fixture.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using Shapes = GlFixture;

TEST_F(Shapes, AColourLayerBlendsByItsOpacityOrAsItIsTold)
{
    // Opacity 51 is a fifth, so red becomes 200 * 0.8 + 51 = 211. The pixel read is the far corner
    // of the 1136x640 stage, which a layer created without a size has to reach.
    show(ColorLayer::create({200, 100, 0, 255}));
    ColorLayer* layer = show(ColorLayer::create({255, 255, 255, 51}));
    EXPECT_THAT(pixelAt(draw(), 1135, 639), isColor({211, 131, 51}));

    // White times one minus the target inverts it, 255 - 200 = 55. The layer's opacity of 51 must
    // not scale the colour here, or red would come out near 11.
    layer->setBlendFunc({BlendFactor::OneMinusDestinationColor, BlendFactor::Zero});
    EXPECT_THAT(pixelAt(draw(), 1135, 639), isColor({55, 155, 255}));
}

TEST_F(Shapes, AGradientRunsFromTopToBottom)
{
    show(GradientLayer::create(ink::red, ink::blue));
    const Image frame = draw();
    EXPECT_THAT(pixelAt(frame, 900, 639), isColor(ink::red));
    EXPECT_THAT(pixelAt(frame, 100, 320), isColor({128, 0, 127}));
    EXPECT_THAT(pixelAt(frame, 900, 0), isColor(ink::blue));
}

TEST_F(Shapes, ANineSliceStretchesOnlyItsMiddleHoweverItsFrameIsStored)
{
    // The same 3x4 picture is stored plain, turned clockwise, and trimmed of its left column and
    // bottom row. Its middle cell grows to 3x2, while the caps keep one row above and two below.
    // Trimmed parts stay empty but still take up their room.
    const struct {
        Texture* texture;
        FrameLayout layout;
        std::vector<std::string> picture;
    } cases[] = {
        {textureOf({"RGB", "YWY", "BGR", "BBB"}),
         FrameLayout::whole({0, 0, 3, 4}),
         {"RGGGB", "YWWWY", "YWWWY", "BGGGR", "BBBBB"}},
        {textureOf({"BBYR", "BGWG", "BRYB"}),
         {{0, 0, 3, 4}, true, {}, {3, 4}},
         {"RGGGB", "YWWWY", "YWWWY", "BGGGR", "BBBBB"}},
        {textureOf({"GB", "WY", "GR"}),
         {{0, 0, 2, 3}, false, {0.5F, 0.5F}, {3, 4}},
         {".GGGB", ".WWWY", ".WWWY", ".GGGR", "....."}},
    };
    for (const auto& c : cases) {
        scene().removeAllChildren();
        c.texture->setFilter(TextureFilter::Linear);
        showAt(NineSliceSprite::createFromFrame(SpriteFrame::create(c.texture, c.layout), {1, 1, 1, 1}))
            ->setContentSize({5, 5});
        EXPECT_THAT(drawCorner(5, 5), ElementsAreArray(c.picture));
    }
}

TEST_F(Shapes, ANineSliceSmallerThanItsCapsStaysInsideItsSize)
{
    SpriteFrame* frame = SpriteFrame::create(textureOf({"RRWGGGG"}), Rect(0, 0, 7, 1));
    NineSliceSprite* fill = showAt(NineSliceSprite::createFromFrame(frame, {2, 0, 1, 1}), {2, 0});
    // The caps want 2 and 4 columns but only 3 are there, so they shrink in proportion to 1 and 2,
    // and the middle W vanishes.
    fill->setContentSize({3, 1});
    EXPECT_THAT(drawCorner(7, 1), ElementsAre("..RGG.."));

    fill->setContentSize({0, 0});
    EXPECT_EQ(paintedBox(draw()), Rect());
}

TEST_F(Shapes, AProgressBarUncoversItsPictureFromTheMidpoint)
{
    // A rate of 0 leaves that axis whole. Percentages outside 0 to 100 act as the nearest end.
    const struct {
        Point midpoint, rate;
        float percentage;
        std::vector<std::string> picture;
    } cases[] = {
        {{0, 0}, {1, 0}, 75, {"RGB.", "YWR."}}, {{0, 1}, {1, 0}, 25, {"R...", "Y..."}},
        {{0, 0}, {0, 1}, 50, {"....", "YWRG"}}, {{0, 1}, {0, 1}, 50, {"RGBY", "...."}},
        {{0, 0}, {1, 0}, -5, {"....", "...."}}, {{0, 0}, {1, 0}, 150, {"RGBY", "YWRG"}},
    };
    ProgressBar* bar = showAt(ProgressBar::create(Sprite::createFromTexture(textureOf({"RGBY", "YWRG"}))));
    for (const auto& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setChangeRate(c.rate);
        bar->setPercentage(c.percentage);
        EXPECT_THAT(drawCorner(4, 2), ElementsAreArray(c.picture)) << c.percentage;
    }
}

TEST_F(Shapes, ASegmentHasRoundEndsAndAnEvenOpacity)
{
    DrawNode* lines = show(DrawNode::create());
    lines->drawSegment({100, 100}, {300, 100}, 20, {1, 1, 1, 0.5F});
    const Image frame = draw();
    EXPECT_EQ(paintedBox(frame), Rect(80, 80, 240, 40));
    EXPECT_EQ(pixelAt(frame, 83, 83), ink::black);
    // Were the round ends laid over the body, the half-clear white would blend twice there and
    // give about 191.
    for (int x = 82; x < 318; ++x)
        ASSERT_THAT(pixelAt(frame, x, 100), isColor({128, 128, 128})) << x;

    lines->clear();
    EXPECT_EQ(paintedBox(draw()), Rect());
}

} // namespace
