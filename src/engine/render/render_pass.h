#pragma once

#include "engine/core/geometry.h"
#include "engine/core/object.h"

#include <array>

namespace engine {

class ShaderProgram;
class Texture;

/// Where shapes go and what limits them. Each scissor, clip and canvas is a pass on the renderer's stack.
struct RenderPass {
    /// The stencil buffer counts, for each pixel, how many of the open clips let it through.
    enum class StencilUse {
        Test,  ///< Shapes show where the count reaches `clipDepth`.
        Mark,  ///< Shapes do not show, but raise the count from `clipDepth`.
        Erase, ///< Shapes do not show, but lower the count to `clipDepth`.
    };

    /// Null is the window.
    Ref<Texture> canvas;
    /// The world from (0, 0) to `size` fills `viewport`, which is in pixels.
    Size size;
    Rect viewport;
    /// The part of the world that shapes can reach.
    Rect view;
    bool testsDepth = false;

    int clipDepth = 0;
    StencilUse stencilUse = StencilUse::Test;
    /// While marking: the least opacity that counts, and the box round what was drawn so far.
    float alphaThreshold = 1;
    std::optional<Rect> markedBox;

    ShaderProgram* inheritedProgram = nullptr;

    bool seesAnything() const { return view.size.width > 0 && view.size.height > 0; }
    void narrowView(const Rect& box);
    std::array<float, 16> projection() const;
    /// Sets the GL state, all but the framebuffer.
    void apply() const;
};

} // namespace engine
