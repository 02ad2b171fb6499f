/*
 * Shows its children only where a stencil node draws. A stencil without a parent is adopted: its
 * parent pointer is set to this node though it is not among the children, so entering, exiting and
 * cleanup are passed on to it here. One that has a parent already is only referred to, and its
 * life cycle is left alone.
 */
#include "engine/render/clipping_node.h"

#include "engine/render/renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil)
{
    auto* node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

ClippingNode::~ClippingNode()
{
    // Others may still hold the stencil, which must not point to a parent that is gone.
    if (isStencilAdopted())
        stencil_->parent_ = nullptr;
}

void ClippingNode::setStencil(Node* stencil)
{
    if (isStencilAdopted()) {
        if (stencil_->isRunning())
            stencil_->onExit();
        stencil_->parent_ = nullptr;
    }
    stencil_ = stencil;
    if (!stencil || stencil->getParent())
        return;
    stencil->parent_ = this;
    if (isRunning())
        stencil->onEnter();
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    if (isStencilAdopted() && !stencil_->isRunning())
        stencil_->onEnter();
}

void ClippingNode::onExit()
{
    if (isStencilAdopted() && stencil_->isRunning())
        stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup()
{
    if (isStencilAdopted())
        stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const DrawState& parent)
{
    if (!isVisible() || !stencil_)
        return;
    renderer.beginMask(alphaThreshold_);
    // The stencil is visited under this node's own state, as a child would be, while `Node::visit`
    // below takes the parent's.
    stencil_->visit(renderer, drawStateUnder(parent));
    renderer.beginClip();
    Node::visit(renderer, parent);
    renderer.endClip();
}

bool ClippingNode::isStencilAdopted() const
{
    return stencil_ && stencil_->getParent() == this;
}

} // namespace engine
