#pragma once

#include "engine/scene/layer.h"

namespace engine {

enum class ScrollDirection { Horizontal, Vertical };

/// A window onto a larger container, which one finger drags along one axis. Released, the container
/// glides on for a moment. It never bounces: it stops at its ends.
///
/// The view's content size is that of its window; the container has its own.
class ScrollView : public Layer {
public:
    /// Without a container, it makes an empty one.
    explicit ScrollView(Size viewSize, Node* container = nullptr);
    static ScrollView* create(Size viewSize, Node* container = nullptr);

    Node* getContainer() const { return container_; }
    Size getViewSize() const { return getContentSize(); }
    ScrollDirection getDirection() const { return direction_; }
    void setDirection(ScrollDirection direction) { direction_ = direction; }

    /// The container's position in the view.
    Point getContentOffset() const { return container_->getPosition(); }
    /// Stops at the ends. A container that is smaller than the view keeps to its top left.
    void setContentOffset(Point offset);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void update(float dt) override;
    void visit(Renderer& renderer, const DrawState& parent) override;

protected:
    /// Whether the finger has gone far enough to be a drag rather than a tap.
    bool isDragging() const { return dragging_; }
    void onTouchesLost() override;

private:
    Point alongAxis(Point vector) const;

    Ref<Node> container_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    Point glide_; ///< Points a frame.
    bool held_ = false;
    bool dragging_ = false;
};

} // namespace engine
