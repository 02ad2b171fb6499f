/*
 * Translates the description of a pass into GL state: viewport, scissor box, colour mask, depth
 * test and stencil test. The view is a box in the pass's own units, which can only be narrowed,
 * and is scaled to pixels when applied. Clipping rests on a count in the stencil buffer that says
 * how many nested stencils cover a pixel.
 */
#include "engine/render/render_pass.h"

#include "engine/render/texture.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Room beyond -1024..1024, while even a 16-bit depth buffer still tells steps of 0.04 apart.
constexpr float depthReach = 1280;
constexpr GLuint allStencilBits = 0xFF;

void setEnabled(GLenum capability, bool isEnabled)
{
    if (isEnabled)
        glEnable(capability);
    else
        glDisable(capability);
}

/// Calls `glViewport` or `glScissor` with the pixels whose centres lie in the box.
void setPixelBox(void (*setter)(GLint, GLint, GLsizei, GLsizei), const Rect& box)
{
    const auto pixel = [](float edge) { return static_cast<GLint>(std::lround(edge)); };
    // Edges are rounded, not lengths, so neighbours neither overlap nor leave a gap: 0 to 10.6 and
    // 10.6 to 20 become 11 and 9 pixels.
    const GLint left = pixel(box.minX());
    const GLint bottom = pixel(box.minY());
    setter(left, bottom, pixel(box.maxX()) - left, pixel(box.maxY()) - bottom);
}

void applyScissor(const RenderPass& pass)
{
    const bool isNarrowed = pass.view != Rect({}, pass.size);
    setEnabled(GL_SCISSOR_TEST, isNarrowed);
    if (!isNarrowed || !pass.seesAnything())
        return;

    Transform toPixels{pass.viewport.size.width / pass.size.width,
                       0,
                       0,
                       pass.viewport.size.height / pass.size.height,
                       pass.viewport.minX(),
                       pass.viewport.minY()};
    // Mirrors the box just as the projection mirrors a canvas. The flip follows the scaling, so it
    // counts on a canvas having one pixel per unit.
    if (pass.canvas)
        toPixels = toPixels.then({1, 0, 0, -1, 0, pass.size.height});
    setPixelBox(glScissor, toPixels.apply(pass.view));
}

void applyStencil(const RenderPass& pass)
{
    using Use = RenderPass::StencilUse;
    const GLboolean shows = pass.stencilUse == Use::Test;
    glColorMask(shows, shows, shows, shows);
    // Without the depth test GL writes no depth either, so stencil shapes hide nothing drawn
    // later.
    setEnabled(GL_DEPTH_TEST, shows && pass.testsDepth);
    setEnabled(GL_STENCIL_TEST, !shows || pass.clipDepth > 0);

    const auto set = [&pass](GLenum comparison, GLenum onPass) {
        glStencilFunc(comparison, pass.clipDepth, allStencilBits);
        glStencilOp(GL_KEEP, GL_KEEP, onPass);
    };
    switch (pass.stencilUse) {
    case Use::Test:
        // GL puts the reference on the left: this passes where `clipDepth` <= the stored count.
        return set(GL_LEQUAL, GL_KEEP);
    case Use::Mark:
        // Counts up only inside all enclosing stencils, and once: at depth 1 a pixel goes from 1
        // to 2, and an overlapping shape no longer finds 1.
        return set(GL_EQUAL, GL_INCR);
    case Use::Erase:
        // Sets higher counts back to `clipDepth`, so a 2 becomes 1 again.
        return set(GL_LESS, GL_REPLACE);
    }
}

} // namespace

void RenderPass::narrowView(const Rect& box)
{
    const Point low{std::max(view.minX(), box.minX()), std::max(view.minY(), box.minY())};
    const Point high{std::min(view.maxX(), box.maxX()), std::min(view.maxY(), box.maxY())};
    // Boxes that merely touch leave an empty view, never a negative size.
    view = low.x < high.x && low.y < high.y ? Rect(low, {high.x - low.x, high.y - low.y}) : Rect();
}

// Column by column, as GL reads it. Positions from 0 to `size` map to -1 to 1, and a greater z is
// nearer: 1024 becomes -0.8.
std::array<float, 16> RenderPass::projection() const
{
    // A texture's first row is its top, so a canvas is drawn upside down.
    const float up = canvas ? -1.0F : 1.0F;
    // clang-format off
    return {2 / size.width, 0,                    0,               0,
            0,              2 * up / size.height, 0,               0,
            0,              0,                    -1 / depthReach, 0,
            -1,             -up,                  0,               1};
    // clang-format on
}

void RenderPass::apply() const
{
    setPixelBox(glViewport, viewport);
    applyScissor(*this);
    applyStencil(*this);
}

} // namespace engine
