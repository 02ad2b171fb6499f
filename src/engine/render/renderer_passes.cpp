/*
 * Manages the stack of passes behind scissors, clips, canvases and veils. Most passes start as a
 * copy of the one below, so limits add up, while a canvas starts from a blank one. Each push or
 * pop first flushes the batch, since waiting shapes belong to the old state, and then applies the
 * new top.
 */
#include "engine/render/renderer.h"

#include "engine/render/texture.h"
#include "engine/scene/node.h"

#include <GLES2/gl2.h>

namespace engine {

void Renderer::fillView(Rgba color)
{
    if (color.a == 0)
        return;
    RenderPass veil = pass();
    veil.testsDepth = false;
    pushPass(veil);
    drawQuad({}, {}, makeQuad(veil.view, {}, premultiply(color.rgb(), color.a)));
    popPass();
}

void Renderer::pushScissor(const Rect& box)
{
    RenderPass scissored = pass();
    scissored.narrowView(box);
    pushPass(scissored);
}

void Renderer::popScissor()
{
    popPass();
}

void Renderer::beginMask(float alphaThreshold)
{
    RenderPass masking = pass();
    // Marks of an ended clip would count for the new one. At depth 1, pixels left at 2 are first
    // lowered to 1, so that only the new mask raises them to 2.
    if (hasStaleMarks_) {
        masking.stencilUse = RenderPass::StencilUse::Erase;
        pushPass(masking);
        drawQuad({}, {}, makeQuad(masking.view, {}, {}));
        popPass();
    }
    masking.stencilUse = RenderPass::StencilUse::Mark;
    masking.alphaThreshold = alphaThreshold;
    masking.markedBox.reset();
    pushPass(masking);
}

void Renderer::beginClip()
{
    const std::optional<Rect> marked = pass().markedBox;
    popPass();

    // Nothing beyond the marks can show, so it is not even rasterised. The spare point covers rounding.
    RenderPass clipped = pass();
    // Without marks the view becomes empty, and whatever the clip holds is dropped early.
    clipped.narrowView(marked ? marked->grownBy(1) : Rect());
    ++clipped.clipDepth;
    pushPass(clipped);
}

void Renderer::endClip()
{
    hasStaleMarks_ = hasStaleMarks_ || pass().seesAnything();
    popPass();
}

void Renderer::beginCanvas(Texture& canvas)
{
    RenderPass painting;
    if (!isInFrame_) {
        // An empty pass is still pushed, so that endCanvas has one to pop.
        pushPass(painting);
        return;
    }
    painting.canvas = &canvas;
    painting.size = canvas.getSize();
    painting.viewport = canvas.getBounds();
    painting.view = canvas.getBounds();

    // Asked before the push, which binds the canvas as the target.
    const bool isBlank = canvas.needsPainting();
    pushPass(painting);
    if (isBlank)
        canvas.painter_(*this);
}

void Renderer::clearCanvas(RgbaF color)
{
    if (!pass().canvas)
        return;
    batch_.flush();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endCanvas()
{
    popPass();
}

void Renderer::pushPass(const RenderPass& next)
{
    batch_.flush();
    passes_.push_back(next);
    applyPass();
}

void Renderer::popPass()
{
    batch_.flush();
    passes_.pop_back();
    applyPass();
}

void Renderer::applyPass()
{
    if (!isInFrame_)
        return;
    if (pass().canvas)
        pass().canvas->bindAsTarget();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    pass().apply();
    batch_.setProjection(pass().projection());
}

} // namespace engine
