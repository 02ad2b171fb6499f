#pragma once

#include "engine/render/vertex.h"
#include "engine/scene/node.h"

#include <vector>

namespace engine {

/// A node that shows lines, which stay until it is cleared.
class DrawNode : public Node {
public:
    static DrawNode* create();

    /// A line with round ends that reaches `radius` to either side.
    void drawSegment(Point from, Point to, float radius, RgbaF color);
    /// Keeps its memory, so that redrawing every frame allocates nothing.
    void clear() { triangles_.clear(); }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::vector<Vertex> triangles_;
};

} // namespace engine
