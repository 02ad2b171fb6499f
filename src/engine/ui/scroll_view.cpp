/*
 * Moves a container behind a fixed window. A finger's moves set both the offset and `glide_`, and
 * after a drag `update` repeats the last step, ever smaller, until it is too small to matter. All
 * scrolling passes through `setContentOffset`, which holds the ends.
 */
#include "engine/ui/scroll_view.h"

#include "engine/render/renderer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float dragThreshold = 10;
constexpr float glideKeptPerFrame = 0.95F;
constexpr float slowestGlide = 1;

} // namespace

ScrollView::ScrollView(Size viewSize, Node* container) : container_(container ? container : Node::create())
{
    Node::setContentSize(viewSize);
    container_->ignoreAnchorPointForPosition(true);
    addChild(container_);
    setTouchMode(TouchMode::Single);
    setTouchEnabled(true);
}

ScrollView* ScrollView::create(Size viewSize, Node* container)
{
    return make<ScrollView>(viewSize, container);
}

void ScrollView::setContentOffset(Point offset)
{
    const Size view = getViewSize();
    const Size content = container_->getContentSize();
    // The order of the limits differs by axis so that small content sits top left. In a view of
    // 100, content of 300 may have y from -200 to 0, while content of 60 gets x = 0 and y = 40.
    container_->setPosition({std::min(std::max(offset.x, view.width - content.width), 0.0F),
                             std::max(std::min(offset.y, 0.0F), view.height - content.height)});
}

bool ScrollView::onTouchBegan(const Touch& touch)
{
    if (held_ || !isVisibleInTree() || !Rect{{}, getViewSize()}.contains(convertToNodeSpace(touch.location)))
        return false;
    held_ = true;
    dragging_ = false;
    // A new touch halts a glide that is still running.
    glide_ = {};
    unscheduleUpdate();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch)
{
    // Once a drag, the touch stays one, even if the finger returns to its start.
    dragging_ = dragging_ || length(alongAxis(touch.location - touch.startLocation)) >= dragThreshold;
    if (!dragging_)
        return;
    glide_ = alongAxis(convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previousLocation));
    setContentOffset(getContentOffset() + glide_);
}

void ScrollView::onTouchEnded(const Touch& /*touch*/)
{
    // Has to come before `onTouchesLost`, which clears `dragging_`.
    if (dragging_)
        scheduleUpdate();
    onTouchesLost();
}

void ScrollView::onTouchCancelled(const Touch& /*touch*/)
{
    onTouchesLost();
}

void ScrollView::onTouchesLost()
{
    held_ = false;
    dragging_ = false;
}

void ScrollView::update(float /*dt*/)
{
    setContentOffset(getContentOffset() + glide_);
    // A glide of 20 falls below 1 after 59 frames.
    glide_ = glide_ * glideKeptPerFrame;
    if (length(glide_) < slowestGlide)
        unscheduleUpdate();
}

void ScrollView::visit(Renderer& renderer, const DrawState& parent)
{
    if (!isVisible())
        return;
    renderer.pushScissor(drawStateUnder(parent).transform.apply(Rect{{}, getViewSize()}));
    Layer::visit(renderer, parent);
    renderer.popScissor();
}

Point ScrollView::alongAxis(Point vector) const
{
    return direction_ == ScrollDirection::Horizontal ? Point{vector.x, 0} : Point{0, vector.y};
}

} // namespace engine
