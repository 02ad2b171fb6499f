/*
 * Moves the children along one axis at a time and collects those that have finished, so that
 * scrollFinished runs only after the loop over the children. Each axis ends with its own
 * scrollEnd, so a node that stays finished can be reported twice in one update.
 */
#include "toolkit/scrolling/scroll_game_layer.h"

using namespace engine;

namespace kart {

void ScrollGameLayer::update(float dt)
{
    // Both velocities are read before anything moves, so what scrollFinished does after the x pass
    // cannot change this frame's y step.
    const Point velocity{getScrollVelocityX(), getScrollVelocityY()};
    scrollX(velocity.x * dt);
    scrollY(velocity.y * dt);
}

void ScrollGameLayer::scrollChildren(void (ScrollGameLayer::*scrollNode)(Node*, float), float distance)
{
    // By index, because an override may add children.
    for (std::size_t i = 0; i < getChildren().size(); ++i) {
        Node* child = getChildren()[i];
        if (!dynamic_cast<InterfaceDontMove*>(child))
            (this->*scrollNode)(child, distance);
    }
    scrollEnd();
}

void ScrollGameLayer::scrollXNode(Node* node, float dx)
{
    node->setPositionX(node->getPositionX() + dx);
    noteIfFinished(node);
}

void ScrollGameLayer::scrollYNode(Node* node, float dy)
{
    node->setPositionY(node->getPositionY() + dy);
    noteIfFinished(node);
}

void ScrollGameLayer::noteIfFinished(Node* node)
{
    if (isScrollFinished(node))
        finished_.emplace_back(node);
}

void ScrollGameLayer::scrollEnd()
{
    // The list is emptied before the calls, so a node noted during them waits for the next
    // scrollEnd. The references keep the nodes alive meanwhile, even if one is removed from the
    // layer.
    for (Node* node : std::exchange(finished_, {}))
        scrollFinished(node);
}

} // namespace kart
