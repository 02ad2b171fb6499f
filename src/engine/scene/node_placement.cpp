/*
 * Builds the transform from a node's space to its parent's, and chains those up the tree to reach
 * the world. The setters store a value and mark the cached transform stale, and the next
 * `nodeToParentTransform` rebuilds it. The cache leaves ancestors out, so moving a parent makes no
 * child stale.
 */
#include "engine/scene/node.h"

#include <cmath>

namespace engine {

void Node::setPosition(Point position)
{
    position_ = position;
    transformIsStale_ = true;
}

void Node::setAnchorPoint(Point anchor)
{
    anchorPoint_ = anchor;
    transformIsStale_ = true;
}

Point Node::getAnchorPointInPoints() const
{
    return {contentSize_.width * anchorPoint_.x, contentSize_.height * anchorPoint_.y};
}

void Node::ignoreAnchorPointForPosition(bool ignore)
{
    ignoresAnchor_ = ignore;
    transformIsStale_ = true;
}

void Node::setContentSize(Size size)
{
    contentSize_ = size;
    transformIsStale_ = true;
}

void Node::setScaleX(float scale)
{
    scaleX_ = scale;
    transformIsStale_ = true;
}

void Node::setScaleY(float scale)
{
    scaleY_ = scale;
    transformIsStale_ = true;
}

void Node::setScale(float scale)
{
    // Goes through the virtual setters, so that an override of either sees this change as well.
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setRotation(float degrees)
{
    rotation_ = degrees;
    transformIsStale_ = true;
}

void Node::setSkewX(float degrees)
{
    skewX_ = degrees;
    transformIsStale_ = true;
}

void Node::setSkewY(float degrees)
{
    skewY_ = degrees;
    transformIsStale_ = true;
}

const Transform& Node::nodeToParentTransform() const
{
    if (!transformIsStale_)
        return transform_;

    // Negated because rotation is clockwise while y runs up. At 90 degrees `turn` is about (0,
    // -1), so the node's x axis points down.
    const Point turn = rotation_ == 0 ? Point{1, 0} : unitVector(-toRadians(rotation_));
    Transform map{turn.x * scaleX_, turn.y * scaleX_, -turn.y * scaleY_, turn.x * scaleY_};
    // The skew comes first, in the node's own space, and is then scaled and turned with the
    // content.
    if (skewX_ != 0 || skewY_ != 0)
        map = Transform{1, std::tan(toRadians(skewY_)), std::tan(toRadians(skewX_)), 1}.then(map);

    const Point anchor = getAnchorPointInPoints();
    const Point pivot = ignoresAnchor_ ? position_ + anchor : position_;
    // Needs the map before `tx` and `ty` are set. For content of 100 by 50, unscaled and unturned,
    // anchored at (0.5, 0.5) and placed at (200, 100), the corner is (150, 75). With the anchor
    // ignored, the pivot is (250, 125) and the corner (200, 100).
    const Point corner = pivot - map.apply(anchor);
    map.tx = corner.x;
    map.ty = corner.y;

    transform_ = map;
    transformIsStale_ = false;
    return transform_;
}

Transform Node::nodeToWorldTransform() const
{
    Transform map = nodeToParentTransform();
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_)
        map = map.then(ancestor->nodeToParentTransform());
    return map;
}

Point Node::convertToWorldSpace(Point local) const
{
    return nodeToWorldTransform().apply(local);
}

Point Node::convertToNodeSpace(Point world) const
{
    return nodeToWorldTransform().inverted().apply(world);
}

Rect Node::getBoundingBox() const
{
    return nodeToParentTransform().apply(Rect{{}, contentSize_});
}

} // namespace engine
