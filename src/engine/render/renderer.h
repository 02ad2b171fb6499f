#pragma once

#include "engine/render/batch.h"
#include "engine/render/material.h"
#include "engine/render/render_pass.h"
#include "engine/render/vertex.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

struct DrawState;

/// Draws shapes with OpenGL ES 2.0, in the order given, gathering them into few draw calls.
///
/// What breaks a batch: another texture, program or blend function; the start or end of a clip, a
/// scissor or a canvas; a program with uniforms of its own; a full buffer. Transform, depth and colour
/// never do.
///
/// Shapes out of view are dropped. A frame allocates nothing. Outside `beginFrame` and `endFrame`
/// nothing is in view, so every call is harmless there and needs no GL context.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Clears the window to black and shows (0, 0) to `designSize` in `viewport`, which is in pixels
    /// from the window's bottom left.
    void beginFrame(Size designSize, const Rect& viewport, bool depthTest);
    void endFrame();
    /// The draw calls since the last `beginFrame`.
    int getDrawCallCount() const { return batch_.getDrawCallCount(); }

    /// To be called when the GL context was replaced. Textures and programs then upload again.
    void contextRebuilt();

    /// The box round what can be seen, in the space that `state` draws in. It has no size when nothing
    /// can.
    Rect getVisibleRect(const DrawState& state) const;

    /// Shapes are given in a node's own space, and `state` places them.
    void drawQuad(const Material& material, const DrawState& state, const VertexQuad& quad);
    void drawQuads(const Material& material, const DrawState& state, std::span<const VertexQuad> quads);
    /// Three vertices a triangle.
    void drawTriangles(const Material& material, const DrawState& state, std::span<const Vertex> vertices);
    void drawFan(const Material& material, const DrawState& state, std::span<const Vertex> vertices);
    /// Veils the whole view, whatever the depth of what is there.
    void fillView(Rgba color);

    /// Sets the program of materials that name none, and returns the one that was set before.
    ShaderProgram* exchangeInheritedProgram(ShaderProgram* program);

    /// Keeps drawing inside a box in world space. Scissors nest.
    void pushScissor(const Rect& box);
    void popScissor();

    /// Shapes drawn between `beginMask` and `beginClip` are not shown. Where they are more opaque than
    /// the threshold, they let through what is drawn from then until `endClip`. Clips nest.
    void beginMask(float alphaThreshold);
    void beginClip();
    void endClip();

    /// Draws into a texture made by `Texture::createCanvas` until `endCanvas`: one point a pixel, with
    /// no depth test and no clips.
    void beginCanvas(Texture& canvas);
    /// Sets every pixel of the canvas that is being drawn into.
    void clearCanvas(RgbaF color);
    void endCanvas();

private:
    Material prepare(Material material);
    template <std::size_t Count>
    void addShape(const Material& material, const DrawState& state, std::array<Vertex, Count> corners);
    void finishShapes(const Material& material);

    RenderPass& pass() { return passes_.back(); }
    void pushPass(const RenderPass& next);
    void popPass();
    void applyPass();

    Batch batch_;
    /// The first is the one outside the frames, which sees nothing.
    std::vector<RenderPass> passes_;
    bool isInFrame_ = false;
    bool hasUsedContext_ = false;
    /// Whether a clip has ended in this frame and left its marks in the stencil buffer.
    bool hasStaleMarks_ = false;
};

} // namespace engine
