/*
 * Keeps a tree of nodes in step with which of them are on stage. Children are held by reference in
 * drawing order, while the pointer back to the parent owns nothing. Adding to a running node
 * enters the child, and removal exits it before the link is cut. The walks that call back into
 * nodes go through a copy of the child list, because a callback may change the tree.
 */
#include "engine/scene/node.h"

#include "engine/actions/action_manager.h"

#include <algorithm>

namespace engine {

Node::Node() = default;

Node::~Node()
{
    if (listedForActions_)
        actionManager_->forget(*this);
    // A child can outlive this node when something else holds a reference to it, so its back
    // pointer must not dangle.
    for (Node* child : children_)
        child->parent_ = nullptr;
}

template <class Visitor>
void Node::forEachChildSafely(Visitor visitor)
{
    // The copy also holds a reference to each child, so a visitor may remove children without
    // upsetting the loop. The parent test skips those that an earlier visit took away.
    const std::vector<Ref<Node>> children = children_;
    for (Node* child : children) {
        if (child->parent_ == this)
            visitor(*child);
    }
}

Node* Node::getChildByTag(int tag) const
{
    for (Node* child : children_) {
        if (child->tag_ == tag)
            return child;
    }
    return nullptr;
}

void Node::setZOrder(int zOrder)
{
    zOrder_ = zOrder;
    if (!parent_)
        return;
    // Keeps this node alive while the parent's reference is erased. Even with an unchanged order,
    // the node moves behind its equals.
    Ref<Node> self = this;
    std::erase(parent_->children_, self);
    parent_->insertInOrder(std::move(self));
}

void Node::insertInOrder(Ref<Node> child)
{
    const auto drawsBefore = [](const auto& a, const auto& b) { return a->zOrder_ < b->zOrder_; };
    // The upper bound puts equals in order of arrival: among orders 0, 1, 1, 2, a new 1 goes to
    // index 3.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child, drawsBefore);
    children_.insert(place, std::move(child));
}

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->zOrder_);
}

void Node::addChild(Node* child, int zOrder)
{
    if (child)
        addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child)
        return;
    // Without cleanup, a node that changes parents keeps its actions and schedules.
    child->removeFromParent(false);
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    insertInOrder(child);

    if (running_)
        child->onEnter();
    // Tested afresh, as the child's `onEnter` may have removed it again. If this node's transition
    // is still under way, its own notice reaches the child later.
    if (child->running_ && !child->transitionFinished_ && transitionFinished_)
        child->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool withCleanup)
{
    if (!child || child->parent_ != this)
        return;
    // Pooled, because the caller is often the child itself, in the middle of one of its own functions.
    releasePool::add(child);
    child->leaveStage();
    if (withCleanup)
        child->cleanup();
    // The exit or cleanup may already have removed the child or given it a new parent, and
    // clearing `parent_` would then cut the new link.
    if (child->parent_ != this)
        return;
    child->parent_ = nullptr;
    std::erase(children_, child);
}

void Node::removeAllChildren(bool withCleanup)
{
    forEachChildSafely([&](Node& child) { removeChild(&child, withCleanup); });
}

void Node::removeFromParent(bool withCleanup)
{
    if (parent_)
        parent_->removeChild(this, withCleanup);
}

void Node::onEnter()
{
    running_ = true;
    resume();
    forEachChildSafely([this](Node& child) {
        // A child's `onEnter` may take this node off the stage, or add a sibling again, which
        // `addChild` then enters itself.
        if (running_ && !child.running_)
            child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish()
{
    transitionFinished_ = true;
    forEachChildSafely([](Node& child) {
        if (child.running_ && !child.transitionFinished_)
            child.onEnterTransitionDidFinish();
    });
}

void Node::onExit()
{
    pause();
    // Cleared before the children leave, so that a child added meanwhile is not entered.
    running_ = false;
    transitionFinished_ = false;
    forEachChildSafely([](Node& child) { child.leaveStage(); });
}

// An override of `onExit` may remove its own node before it has called its base.
void Node::leaveStage()
{
    // The flag is set while `onExit` runs, so a nested removal skips the exit and goes on to
    // unlink the node.
    if (!running_ || std::exchange(leaving_, true))
        return;
    onExit();
    leaving_ = false;
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAll();
    forEachChildSafely([](Node& child) { child.cleanup(); });
}

} // namespace engine
