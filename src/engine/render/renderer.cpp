/*
 * Turns quads, triangle lists and fans into world-space shapes and gathers them in a batch, under
 * the limits of the pass on top of the stack. Each draw call stops early if that pass sees
 * nothing, then settles the material, adds its shapes one by one and ends the batch if the program
 * has uniforms. The stack's first pass stays outside the frames and has an empty view, which is
 * what turns drawing off there. Passes live in a vector, so a reference to one must not be held
 * across a push.
 */
#include "engine/render/renderer.h"

#include "engine/render/shader_cache.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

#include <GLES2/gl2.h>
#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t expectedPassDepth = 16;

template <std::size_t Count>
Rect boxRound(const std::array<Vertex, Count>& corners)
{
    Point low = corners[0].position;
    Point high = low;
    for (const Vertex& corner : corners) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

/// False also for a box that is not a number.
bool overlap(const Rect& a, const Rect& b)
{
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

} // namespace

Renderer::Renderer()
{
    passes_.reserve(expectedPassDepth);
    passes_.emplace_back();
}

Renderer::~Renderer()
{
    // Textures and programs may outlive the context, which the host closes next.
    if (hasUsedContext_)
        GlName::forgetAll();
}

void Renderer::beginFrame(Size designSize, const Rect& viewport, bool depthTest)
{
    // Must be set before the window's pass is pushed, because applyPass touches no GL state
    // outside a frame.
    isInFrame_ = true;
    hasUsedContext_ = true;
    hasStaleMarks_ = false;
    batch_.resetDrawCallCount();

    RenderPass window;
    window.size = designSize;
    window.viewport = viewport;
    window.view = {{}, designSize};
    window.testsDepth = depthTest;
    pushPass(window);

    glDisable(GL_DITHER);
    // Equal depths pass, so of two shapes at the same depth the later one still covers the
    // earlier.
    glDepthFunc(GL_LEQUAL);
    glClearColor(0, 0, 0, 1);
    // Clearing comes after the push because glClear acts on the bound framebuffer. It also zeroes
    // the stencil counts, which is why no stale marks are left.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::endFrame()
{
    batch_.flush();
    // Drops the window's pass and any still open above it, without applying GL state again. The
    // flush comes first, while the state of the last pass still holds.
    passes_.resize(1);
    isInFrame_ = false;
}

void Renderer::contextRebuilt()
{
    GlName::forgetAll();
}

Rect Renderer::getVisibleRect(const DrawState& state) const
{
    const Transform& transform = state.transform;
    // A transform with determinant 0 has no inverse. Scaling x by 0, for example, gives a = b = 0,
    // so both products are 0 and nothing is visible.
    const bool isFlattened = transform.a * transform.d == transform.b * transform.c;
    if (!passes_.back().seesAnything() || isFlattened)
        return {};
    return transform.inverted().apply(passes_.back().view);
}

void Renderer::drawQuad(const Material& material, const DrawState& state, const VertexQuad& quad)
{
    drawQuads(material, state, {&quad, 1});
}

void Renderer::drawQuads(const Material& material, const DrawState& state, std::span<const VertexQuad> quads)
{
    if (!pass().seesAnything())
        return;
    const Material prepared = prepare(material);
    for (const VertexQuad& quad : quads)
        addShape<4>(prepared, state, {quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topRight});
    finishShapes(prepared);
}

void Renderer::drawTriangles(const Material& material, const DrawState& state,
                             std::span<const Vertex> vertices)
{
    if (!pass().seesAnything())
        return;
    const Material prepared = prepare(material);
    // Steps by whole triangles: 7 vertices give 0-1-2 and 3-4-5, and the seventh is ignored.
    for (std::size_t last = 2; last < vertices.size(); last += 3)
        addShape<3>(prepared, state, {vertices[last - 2], vertices[last - 1], vertices[last]});
    finishShapes(prepared);
}

void Renderer::drawFan(const Material& material, const DrawState& state, std::span<const Vertex> vertices)
{
    if (!pass().seesAnything())
        return;
    const Material prepared = prepare(material);
    // Each triangle shares the first vertex: 5 vertices give 0-1-2, 0-2-3 and 0-3-4. Fewer than
    // three give none.
    for (std::size_t last = 2; last < vertices.size(); ++last)
        addShape<3>(prepared, state, {vertices[0], vertices[last - 1], vertices[last]});
    finishShapes(prepared);
}

// The program belongs to the current pass. Scissors, masks and clips copy it when they open, while
// a canvas starts without one, so the old program has to be put back in the same pass in which it
// was exchanged.
ShaderProgram* Renderer::exchangeInheritedProgram(ShaderProgram* program)
{
    return std::exchange(pass().inheritedProgram, program);
}

/// Settles the material's program, and gives a canvas its first picture.
Material Renderer::prepare(Material material)
{
    if (material.texture && material.texture->needsPainting()) {
        // beginCanvas runs the painter itself, so nothing is drawn between the two calls. This
        // happens before the current pass is read, since the painter pushes passes of its own.
        beginCanvas(*material.texture);
        endCanvas();
    }

    ShaderCache& shaders = ShaderCache::get();
    if (pass().stencilUse == RenderPass::StencilUse::Mark) {
        // Marking ignores the material's own program. From a threshold of 1 up, the texture's
        // alpha is not looked at and the whole shape marks, as an untextured one does.
        if (material.texture && pass().alphaThreshold < 1)
            return {material.texture, shaders.mask(pass().alphaThreshold), blend::replace};
        return {nullptr, shaders.plainColor(), blend::replace};
    }

    if (!material.program && material.texture)
        material.program = pass().inheritedProgram ? pass().inheritedProgram : shaders.tintedTexture();
    else if (!material.program)
        material.program = shaders.plainColor();
    return material;
}

template <std::size_t Count>
void Renderer::addShape(const Material& material, const DrawState& state, std::array<Vertex, Count> corners)
{
    // Moving the corners to world space here is what lets shapes with different transforms share
    // one draw call.
    for (Vertex& corner : corners) {
        corner.position = state.transform.apply(corner.position);
        corner.depth += state.depth;
    }
    RenderPass& current = pass();
    const Rect box = boxRound(corners);
    if (!overlap(box, current.view))
        return;
    if (current.stencilUse == RenderPass::StencilUse::Mark)
        current.markedBox = box.united(current.markedBox.value_or(box));
    batch_.add(material, corners);
}

void Renderer::finishShapes(const Material& material)
{
    // The uniforms may change before the next shape comes.
    if (material.program->hasUniforms())
        batch_.flush();
}

} // namespace engine
