/*
 * Draws rows of coloured pixels through clipping nodes and compares the result as text, one letter
 * per pixel. clip() turns such a row into a stencil, so the expected row can be read straight off
 * the stencil's letters. The tests cover the alpha threshold, nesting, depth and culling, and the
 * last one follows the stencil's life instead of its pixels.
 */
#include "engine/render/clipping_node.h"

#include "engine/render/color_layer.h"
#include "engine/render/sprite.h"
#include "support/gl_fixture.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

using Clipping = GlFixture;

// The zero anchor puts the first letter at the clipper's own origin. The threshold of 0.01 shuts
// the fully transparent pixels out.
ClippingNode* clip(std::string_view stencilRow, Node* content)
{
    Sprite* stencil = Sprite::createFromTexture(textureOf({stencilRow}));
    stencil->setAnchorPoint({});
    ClippingNode* clipper = ClippingNode::create(stencil);
    clipper->setAlphaThreshold(0.01F);
    clipper->addChild(content);
    return clipper;
}

TEST_F(Clipping, TheThresholdChoosesWhichStencilPixelsLetThrough)
{
    ClippingNode* clipper = showAt(clip("W.hW", ColorLayer::create(ink::red)), {1, 0});
    // The stencil starts at column 1. Its half transparent pixel passes at 0.01 but not at 0.6,
    // and a threshold of 1 lets the whole rectangle through, transparent pixels included.
    const std::pair<float, std::string> cases[] = {{0.01F, ".R.RR."}, {0.6F, ".R..R."}, {1.0F, ".RRRR."}};
    for (const auto& [threshold, row] : cases) {
        clipper->setAlphaThreshold(threshold);
        EXPECT_THAT(drawCorner(6, 2), ElementsAre("......", row));
    }
}

TEST_F(Clipping, ClipsNestAndDoNotLeakIntoEachOtherOrIntoWhatFollows)
{
    // The inner stencil opens columns 1 and 3, but the outer one is shut at 3, so red shows at 1
    // alone.
    ClippingNode* outer = show(clip("WWW.W..", clip(".W.W...", ColorLayer::create(ink::red))));
    outer->addChild(clip("W.W....", ColorLayer::create(ink::green)));
    show(clip(".....W.", ColorLayer::create(ink::blue)));
    showAt(ColorLayer::create(ink::yellow, {1, 1}), {6, 0});

    EXPECT_THAT(drawCorner(7, 1), ElementsAre("GRG..BY"));
}

TEST_F(Clipping, TheStencilNeitherReadsNorWritesDepth)
{
    stage().setDepthTest(true);
    show(ColorLayer::create(ink::blue));
    ClippingNode* clipper = show(clip("W.W", ColorLayer::create(ink::red)));
    // The depths lie on both sides of the layers. A stencil that was tested against depth, or left
    // its own behind, would change the row in one of the two passes.
    for (const float depth : {-10.0F, 10.0F}) {
        clipper->getStencil()->setVertexZ(depth);
        EXPECT_THAT(drawCorner(3, 1), ElementsAre("RBR")) << depth;
    }
}

TEST_F(Clipping, NothingIsDrawnWhileTheStencilIsOutOfView)
{
    show(clip("W", ColorLayer::create(ink::red)))->getStencil()->setPosition({-5, 0});
    draw();
    EXPECT_EQ(drawCalls(), 0);
}

TEST_F(Clipping, TheStencilSharesItsClippersPlaceAndLifeButMayOutliveIt)
{
    const Ref<Node> stencil = Node::create();
    ClippingNode* clipper = showAt(ClippingNode::create(stencil), {3, 4});
    EXPECT_TRUE(stencil->isRunning());
    EXPECT_EQ(stencil->convertToWorldSpace({}), (Point{3, 4}));

    clipper->removeFromParent();
    // The step lets the removed clipper go, after which the stencil must not keep a pointer to it
    // as its parent.
    step();
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_EQ(stencil->getParent(), nullptr);
}

} // namespace
