/*
 * Renders a node with custom shaders and a blurred sprite, reads pixels back, and repeats this
 * after a simulated loss of the graphics context. The shader sources are written as test assets,
 * so they can change between two loads, and the uniform values can be read from the painted
 * colours.
 */
#include "engine/core/log.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture_cache.h"
#include "support/gl_fixture.h"
#include "toolkit/effects/shader_node.h"
#include "toolkit/effects/sprite_blur.h"

using namespace engine;
using namespace support;

namespace kart {
namespace {

struct ShaderEffects : GlFixture {
    using GlFixture::GlFixture;

    void comeBackToForeground()
    {
        // Everything on the graphics side is lost first, then the stage rebuilds it with the
        // screen's renderer.
        screen().loseContext();
        stage().restoreGraphics(screen().renderer());
    }

    // `color` must supply three components, for example a vec2 and a float, since the alpha is
    // appended here.
    void writeFragmentShader(const std::string& color)
    {
        assets.write("paint.fsh", "precision highp float; uniform vec2 center; uniform vec2 resolution;"
                                  "uniform float time; void main() { gl_FragColor = vec4(" +
                                      color + ", 1.0); }");
    }
};

TEST_F(ShaderEffects, ANodeFeedsItsShadersAndReadsThemAgainInTheForeground)
{
    assets.write("place.vsh", "uniform mat4 u_projection; attribute vec4 aVertex;"
                              "void main() { gl_Position = u_projection * aVertex; }");
    writeFragmentShader("center / resolution, time");
    ShaderNode* node = show(ShaderNode::shaderNodeWithVertex("place.vsh", "paint.fsh"));
    node->setPosition({568, 160});
    step(3, 0.25F);
    // The quad is as large as the window, 1136 by 640, and centred on the node. It spans -160 to
    // 480 vertically, of which the part from 0 is visible.
    EXPECT_EQ(paintedBox(draw()), Rect(0, 0, 1136, 480));
    // The centre gives 568 / 1136 = 0.5 and 160 / 640 = 0.25, and three steps give a time of 0.75,
    // hence 128, 64 and 191.
    EXPECT_THAT(pixelAt(draw(), 5, 5), isColor({128, 64, 191, 255}));

    // The file changes before the context returns, so the swapped channels prove a fresh read.
    // Time must still be 0.75.
    writeFragmentShader("time, center / resolution");
    comeBackToForeground();
    EXPECT_THAT(pixelAt(draw(), 5, 5), isColor({191, 128, 64, 255}));

    // A node that has gone must not be called.
    node->removeFromParent();
    step();
    comeBackToForeground();
}

TEST_F(ShaderEffects, MissingFilesAreReported)
{
    const LogCapture log;
    EXPECT_FALSE(ShaderNode::shaderNodeWithVertex("none.vsh", "none.fsh"));
    EXPECT_THAT(log.text(), testing::HasSubstr("none.vsh"));
}

struct Blur : ShaderEffects {
    Blur() : ShaderEffects(Assets::Baked) {}
};

TEST_F(Blur, SpreadsADotByItsSizeAlsoInTheForeground)
{
    Image dot(16, 32, ink::black);
    // Image rows count from the top and drawn rows from the bottom, so row 15 of 32 appears at y =
    // 16. The sides differ so that a blur scaled by the wrong one would not give a square.
    dot.at(8, 15) = ink::white;
    TextureCache::get().add("dot.png", Texture::create(dot));
    SpriteBlur* sprite = showAt(SpriteBlur::create("dot.png"));
    EXPECT_EQ(paintedBox(draw()), Rect(6, 14, 5, 5));
    EXPECT_THAT(pixelAt(draw(), 8, 16), isColor({36, 36, 36, 255}));

    sprite->setBlurSize(2);
    // Holding the old program keeps its address in use, so the comparison below cannot mistake a
    // new program for it.
    const Ref<ShaderProgram> oldProgram = sprite->getShaderProgram();
    comeBackToForeground();
    EXPECT_NE(sprite->getShaderProgram(), oldProgram.get());
    // The reach has grown from 2 to 4 pixels on each side, so the new size has survived the
    // restore.
    EXPECT_EQ(paintedBox(draw()), Rect(4, 12, 9, 9));
}

} // namespace
} // namespace kart
