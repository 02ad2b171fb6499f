#pragma once

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/vertex.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

/// The shapes that wait for the next draw call. Only the renderer uses it.
class Batch {
public:
    Batch();

    /// A column-major matrix from world space to clip space, for the draw calls from now on.
    void setProjection(const std::array<float, 16>& projection) { projection_ = projection; }

    /// Adds a triangle, or a quad in the order of `VertexQuad`, in world space. The material names its
    /// program. What waits is drawn first if the shape cannot join it.
    void add(const Material& material, std::span<const Vertex> corners);
    void flush();

    int getDrawCallCount() const { return drawCallCount_; }
    void resetDrawCallCount() { drawCallCount_ = 0; }

private:
    void start(const Material& material);
    void draw();
    void applyBlending(bool isSolid) const;
    void pointAtVertices() const;

    Material material_;
    /// Whoever drew with them may be gone by the time of the draw call.
    Ref<Texture> texture_;
    Ref<ShaderProgram> program_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    /// The bits that every vertex colour has set.
    Rgba commonColor_;
    std::array<float, 16> projection_{};
    int drawCallCount_ = 0;
};

} // namespace engine
