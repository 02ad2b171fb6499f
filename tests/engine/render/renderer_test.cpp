/*
 * Checks the renderer by what reaches the frame: a test puts nodes on the fixture's stage, draws,
 * and compares pixels, the painted box or the count of draw calls. Pictures are spelt one letter a
 * pixel, top row first, while positions and read-back coordinates count up from the bottom left.
 * Sketch lets a test call the renderer directly, in its turn among the other nodes.
 */
#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/render/color_layer.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_cache.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture_cache.h"
#include "support/gl_fixture.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Rendering = GlFixture;

/// A node that draws whatever its function does.
class Sketch : public Node {
public:
    using Drawing = std::function<void(Renderer&, const DrawState&)>;

    explicit Sketch(Drawing drawing) : drawing_(std::move(drawing)) {}
    void draw(Renderer& renderer, const DrawState& state) override { drawing_(renderer, state); }

private:
    Drawing drawing_;
};

// The zero anchor puts the picture's bottom left corner on the node's position, so pictures shown
// at one place line up from column 0. The caller has to give the sprite a parent or hold it in a
// Ref.
Sprite* spriteOf(std::initializer_list<std::string_view> rows, float depth = 0)
{
    Sprite* sprite = Sprite::createFromTexture(textureOf(rows));
    sprite->setAnchorPoint({});
    sprite->setVertexZ(depth);
    return sprite;
}

TEST_F(Rendering, ChildrenDrawByOrderAndTiesByArrival)
{
    // All depths are 0 here, so at equal depth the later drawing must win. BBBB, at order -1,
    // comes before the parent's own RRR, and GG covers Y because it was added last.
    stage().setDepthTest(true);
    Sprite* parent = show(spriteOf({"RRR"}));
    parent->addChild(spriteOf({"Y"}), 1);
    parent->addChild(spriteOf({"GG"}), 1);
    parent->addChild(spriteOf({"BBBB"}), -1);

    EXPECT_THAT(drawCorner(5, 1), ElementsAre("GGRB."));
}

TEST_F(Rendering, DepthAddsToTheParentsAndResolvesSmallStepsOverTheWholeRange)
{
    stage().setDepthTest(true);
    for (const float depth : {-1023.96F, -1.0F, 0.0F, 500.0F, 1024.0F}) {
        scene().removeAllChildren();
        Node* parent = show(Node::create());
        // The parent's -10 and the child's 10 cancel, leaving RR and B at the loop's depth. GGG is
        // drawn after both but lies 0.04 farther back, so it may show only in column 2, which they
        // leave free.
        parent->setVertexZ(depth - 10);
        parent->addChild(spriteOf({"RR"}, 10));
        show(spriteOf({"GGG"}, depth - 0.04F));
        parent->addChild(spriteOf({"B"}, 10));

        EXPECT_THAT(drawCorner(3, 1), ElementsAre("BRG")) << depth;
    }
}

TEST_F(Rendering, AlphaTestDiscardsOnlyFullyTransparentPixels)
{
    stage().setDepthTest(true);
    Sprite* near = spriteOf({"R.h"}, 5);
    SpriteBatch* batch = show(SpriteBatch::createFromTexture(near->getTexture()));
    batch->addChild(near);
    show(spriteOf({"GGG"}));
    EXPECT_THAT(drawCorner(2, 1), ElementsAre("R.")) << "without the test, empty corners hide what is behind";

    // A discarded pixel writes no depth, so green now shows in the middle. The half-clear pixel is
    // kept: it blends with the empty frame to grey and still hides the green behind.
    batch->setShaderProgram(ShaderCache::get().alphaTest());
    const Image frame = draw();
    EXPECT_THAT(spell(frame, 0, 0, 2, 1), ElementsAre("RG"));
    EXPECT_THAT(pixelAt(frame, 2, 0), isColor({128, 128, 128}));
}

TEST_F(Rendering, OnlyAChangeOfStateInViewCostsADrawCall)
{
    Texture* first = textureOf({"R"});
    Texture* second = textureOf({"G"});
    // More than the renderer's buffer holds, were they all in view.
    for (int i = 0; i < 10'000; ++i) {
        // Depth and opacity vary without splitting the batch. The second texture's sprites come in
        // between in drawing order but lie just below the view, so they must be dropped before
        // their texture can end a batch.
        const auto x = static_cast<float>(i);
        Sprite* sprite = showAt(Sprite::createFromTexture(first), {x, 0});
        sprite->setVertexZ(x / 100);
        sprite->setOpacity(i % 2 == 0 ? 255 : 100);
        showAt(Sprite::createFromTexture(second), {x, -1});
    }
    draw();
    EXPECT_EQ(drawCalls(), 1);

    showAt(Sprite::createFromTexture(second));
    draw();
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(Rendering, MoreShapesThanOneBufferHoldsAreAllDrawn)
{
    Texture* texture = textureOf({"R"});
    for (float y = 0; y < 200; ++y) {
        for (float x = 0; x < 100; ++x)
            showAt(Sprite::createFromTexture(texture), {x, y});
    }
    EXPECT_THAT(drawCorner(100, 200), testing::Each(std::string(100, 'R')));
}

TEST_F(Rendering, TheDesignAreaIsLetterboxedAndNothingSpillsOntoTheBars)
{
    // The scale is the smaller of 400/100 and 100/50, so 2. The design area becomes 200x100, with
    // a bar of 100 pixels on either side.
    restart({400, 100});
    stage().setDesignResolution({100, 50});
    showAt(ColorLayer::create(ink::red, {1000, 1000}), {-500, -500});

    EXPECT_EQ(paintedBox(draw()), Rect(100, 0, 200, 100));
}

TEST_F(Rendering, ScissorsNestAndFollowTheViewport)
{
    restart({400, 100});
    stage().setDesignResolution({100, 50});
    show(make<Sketch>([](Renderer& renderer, const DrawState&) {
        // The two overlap in x 20 to 40 and y 10 to 25. Doubled, and moved right by the bar of
        // 100, that is the box 140, 20, 40, 30.
        renderer.pushScissor({10, 10, 30, 30});
        renderer.pushScissor({20, 0, 70, 25});
        renderer.fillView(ink::red);
        renderer.popScissor();
        renderer.popScissor();
    }));
    EXPECT_EQ(paintedBox(draw()), Rect(140, 20, 40, 30));

    show(ColorLayer::create(ink::green));
    EXPECT_EQ(paintedBox(draw()), Rect(100, 0, 200, 100));
}

TEST_F(Rendering, AVeilCoversEvenWhatIsNearest)
{
    stage().setDepthTest(true);
    show(spriteOf({"W"}, 1024));
    show(make<Sketch>([](Renderer& renderer, const DrawState&) { renderer.fillView({0, 0, 0, 191}); }));

    EXPECT_THAT(pixelAt(draw(), 0, 0), isColor({64, 64, 64}));
}

TEST_F(Rendering, AVisitOutsideAFrameShowsNothing)
{
    const Ref<Sprite> sprite = spriteOf({"R"});
    Renderer withoutContext;
    // Neither this visit nor the one after the finished frame may leave a shape queued for the
    // next frame to show.
    sprite->visit(withoutContext, {});

    draw();
    sprite->visit(screen().renderer(), {});
    EXPECT_EQ(paintedBox(draw()), Rect());
    EXPECT_EQ(drawCalls(), 0);
}

TEST_F(Rendering, EachShapeOfACustomProgramSeesItsOwnUniforms)
{
    const Ref<ShaderProgram> program = ShaderProgram::create(
        "uniform mat4 u_projection; attribute vec4 corner; void main() { gl_Position = u_projection * "
        "corner; }",
        "uniform lowp vec2 paint; void main() { gl_FragColor = vec4(paint, 0.0, 1.0); }", "corner");
    const int paint = program->findUniform("paint");
    show(make<Sketch>([&](Renderer& renderer, const DrawState& state) {
        // The value has to be taken with each shape. Were both quads sent in one batch with the
        // latest value, the picture would be YY.
        program->setUniform(paint, {1, 0});
        renderer.drawQuad({nullptr, program}, state, makeQuad({0, 0, 1, 1}, {}, {}));
        program->setUniform(paint, {1, 1});
        renderer.drawQuad({nullptr, program}, state, makeQuad({1, 0, 1, 1}, {}, {}));
    }));
    EXPECT_THAT(drawCorner(2, 1), ElementsAre("RY"));

    screen().loseContext();
    EXPECT_THAT(drawCorner(2, 1), ElementsAre("RY"));
}

TEST_F(Rendering, ABrokenProgramIsLoggedOnceAndDrawsNothing)
{
    const LogCapture log;
    show(spriteOf({"RR"}))
        ->setShaderProgram(ShaderProgram::create(ShaderProgram::standardVertexShader, "nonsense"));
    show(spriteOf({"G"}));

    draw();
    EXPECT_THAT(drawCorner(2, 1), ElementsAre("G."));
    EXPECT_THAT(log.lines(), ElementsAre(testing::Field(&LogLine::message, HasSubstr("error"))));
}

TEST_F(Rendering, ARenderTextureIsUprightAndLeavesTheFrameAlone)
{
    showAt(ColorLayer::create(ink::yellow, {4, 1}));
    showAt(RenderTexture::create(3, 2, {0, 0, 1, 1}, spriteOf({"R.", ".G"})));
    showAt(spriteOf({"W"}), {4, 0});

    EXPECT_THAT(drawCorner(5, 2), ElementsAre("RBB..", "BGBYW"));
}

TEST_F(Rendering, AHoleCanBeCutIntoARenderTexture)
{
    show(ColorLayer::create(ink::green));
    RenderTexture* shade = RenderTexture::create(2, 2);
    show(make<Sketch>([shade](Renderer& renderer, const DrawState&) {
        // These factors add nothing and multiply the target by the fan's alpha, which is 0. The Y
        // expected below shows that only alpha is cut.
        const Material cutter{nullptr, nullptr, {BlendFactor::Zero, BlendFactor::SourceAlpha}, true};
        const Vertex fan[] = {{{0, 0}, 0, ink::clear, {}},
                              {{1, 0}, 0, ink::clear, {}},
                              {{1, 1}, 0, ink::clear, {}},
                              {{0, 1}, 0, ink::clear, {}}};
        // The sketch stands before shade on the stage, so the texture is filled and cut earlier in
        // the same frame than it is shown.
        shade->clear(renderer, {1, 0, 0, 1});
        shade->begin(renderer);
        renderer.drawFan(cutter, {}, fan);
        shade->end(renderer);
    }));
    showAt(shade);

    // The hole keeps its red, which adds to the green behind it.
    EXPECT_THAT(drawCorner(3, 2), ElementsAre("RRG", "YRG"));
}

TEST_F(Rendering, ALostContextIsRebuiltFromTheSources)
{
    ASSERT_TRUE(imageOf({"RG"}).savePng(assets.pathOf("stripes.png")));
    Sprite* stripes = showAt(Sprite::createFromFile("stripes.png"));
    stripes->getTexture()->setWrap(TextureWrap::Repeat, TextureWrap::Repeat);
    // Four columns from a picture two wide give RGRG only under Repeat, so the wrap mode must
    // survive the loss too.
    stripes->setTextureRect({0, 0, 4, 1});
    showAt(RenderTexture::create(1, 1, {}, spriteOf({"B"})), {4, 0});
    Sprite* leaving = showAt(spriteOf({"Y"}), {5, 0});
    step();
    EXPECT_THAT(drawCorner(6, 1), ElementsAre("RGRGBY"));

    screen().loseContext();
    leaving->setVisible(false);
    EXPECT_THAT(drawCorner(6, 1), ElementsAre("RGRGB."));

    // Its old name may now be another texture's.
    showAt(spriteOf({"W"}), {5, 0});
    draw();
    // Letting the yellow texture go this late must not delete the white one, which column 5 would
    // reveal.
    leaving->removeFromParent();
    step();
    EXPECT_THAT(drawCorner(6, 1), ElementsAre("RGRGBW"));
}

} // namespace
