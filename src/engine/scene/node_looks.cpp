/*
 * Works out how a node looks under its ancestors, and draws the tree. Displayed colour and opacity
 * are gathered by climbing the parents on each call, while place and depth are handed down through
 * `visit`.
 */
#include "engine/scene/node.h"

namespace engine {
namespace {

std::uint8_t multiply(std::uint8_t a, std::uint8_t b)
{
    // Rounds down: 128 times 127 gives 63, and 255 leaves the other value unchanged.
    return static_cast<std::uint8_t>(a * b / 255);
}

} // namespace

bool Node::isVisibleInTree() const
{
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

Color Node::getDisplayedColor() const
{
    const Color own = getColor();
    // Only the parent's switch counts here. When it is off, nothing from further up comes through
    // either.
    if (!parent_ || !parent_->cascadesColor_)
        return own;
    const Color inherited = parent_->getDisplayedColor();
    return {multiply(own.r, inherited.r), multiply(own.g, inherited.g), multiply(own.b, inherited.b)};
}

std::uint8_t Node::getDisplayedOpacity() const
{
    if (!parent_ || !parent_->cascadesOpacity_)
        return getOpacity();
    return multiply(getOpacity(), parent_->getDisplayedOpacity());
}

DrawState Node::drawStateUnder(const DrawState& parent) const
{
    return {nodeToParentTransform().then(parent.transform), parent.depth + vertexZ_};
}

void Node::visit(Renderer& renderer, const DrawState& parent)
{
    if (!visible_)
        return;
    const DrawState own = drawStateUnder(parent);

    // By index, so that a node which changes the tree while it draws cannot break the walk.
    std::size_t next = 0;
    // The children are sorted by z order, so the negative ones come first and the second loop
    // carries on from the same index.
    for (; next < children_.size() && children_[next]->zOrder_ < 0; ++next)
        children_[next]->visit(renderer, own);
    draw(renderer, own);
    for (; next < children_.size(); ++next)
        children_[next]->visit(renderer, own);
}

} // namespace engine
