#pragma once

#include "engine/scene/layer.h"

namespace kart {

/// Marks a child that a `ScrollGameLayer` leaves where it is.
class InterfaceDontMove {};

/// A layer that moves its children by a velocity, first along x and then along y. A subclass gives the
/// velocity, and schedules the update.
class ScrollGameLayer : public engine::Layer {
public:
    /// In points a second.
    virtual float getScrollVelocityX() const { return 0; }
    virtual float getScrollVelocityY() const { return 0; }
    /// Asked after each move of a child, on either axis.
    virtual bool isScrollFinished(engine::Node* /*node*/) { return false; }
    /// Called once all children have moved along the axis, so it may remove the node.
    virtual void scrollFinished(engine::Node* /*node*/) {}

    virtual void scrollX(float dx) { scrollChildren(&ScrollGameLayer::scrollXNode, dx); }
    virtual void scrollY(float dy) { scrollChildren(&ScrollGameLayer::scrollYNode, dy); }
    virtual void scrollXNode(engine::Node* node, float dx);
    virtual void scrollYNode(engine::Node* node, float dy);
    virtual void scrollEnd();

    void update(float dt) override;

private:
    void scrollChildren(void (ScrollGameLayer::*scrollNode)(engine::Node*, float), float distance);
    void noteIfFinished(engine::Node* node);

    std::vector<engine::Ref<engine::Node>> finished_;
};

} // namespace kart
