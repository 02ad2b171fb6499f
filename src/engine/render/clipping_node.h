#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Shows its children only where its stencil, a node that is itself never shown, would draw.
///
/// The stencil is placed in this node's space, but is not one of its children. Unless it already has a
/// parent, it takes this node for one, and enters and leaves the stage with it.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    ~ClippingNode() override;

    Node* getStencil() const { return stencil_; }
    /// Without a stencil nothing is shown.
    void setStencil(Node* stencil);

    /// Only stencil pixels more opaque than this count. At 1, as at first, the stencil's whole shapes do.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const DrawState& parent) override;

private:
    bool isStencilAdopted() const;

    Ref<Node> stencil_;
    float alphaThreshold_ = 1;
};

} // namespace engine
