#pragma once

#include "engine/scene/node.h"

// Where a car's sprites are, and moving them.

namespace kart {

inline void moveBy(engine::Node* node, engine::Point offset)
{
    node->setPosition(node->getPosition() + offset);
}

/// The node must have a parent.
inline engine::Point worldPositionOf(const engine::Node* node)
{
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

/// A box of the node's parent with its corner in world space. The size stays, whatever the zoom.
inline engine::Rect worldBoxOf(const engine::Node* node, const engine::Rect& box)
{
    return {node->getParent()->convertToWorldSpace(box.origin), box.size};
}

inline engine::Rect worldBoxOf(const engine::Node* node)
{
    return worldBoxOf(node, node->getBoundingBox());
}

/// The part of a box that is given in shares of its width and height.
constexpr engine::Rect partOf(const engine::Rect& box, const engine::Rect& shares)
{
    const auto [width, height] = box.size;
    return {box.origin.x + width * shares.origin.x, box.origin.y + height * shares.origin.y,
            width * shares.size.width, height * shares.size.height};
}

/// For `partOf`.
constexpr engine::Rect middleHalf{0.25F, 0.25F, 0.5F, 0.5F};

/// The point at an offset from a node's position, swung round with the node's rotation.
inline engine::Point pointBeside(const engine::Node* node, engine::Point offset)
{
    const engine::Point pivot = node->getPosition();
    if (node->getRotation() == 0)
        return pivot + offset;
    return engine::rotateAbout(pivot + offset, pivot, engine::toRadians(-node->getRotation()));
}

} // namespace kart
