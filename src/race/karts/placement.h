#pragma once

#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

/// The square of the least length that a map makes of a unit length, in any direction.
inline float leastStretchSquaredOf(const engine::Transform& map)
{
    if (map.b == 0 && map.c == 0)
        return std::min(map.a * map.a, map.d * map.d);
    const float sum = map.a * map.a + map.b * map.b + map.c * map.c + map.d * map.d;
    const float determinant = map.a * map.d - map.b * map.c;
    return std::max(sum - std::sqrt(sum * sum - 4 * determinant * determinant), 0.0F) / 2;
}

/// The least length that a map makes of a unit length, in any direction.
inline float leastStretchOf(const engine::Transform& map)
{
    return std::sqrt(leastStretchSquaredOf(map));
}

/// A point of a node's space in the space of one of its ancestors, through the nodes between; none when the
/// ancestor is not one.
inline std::optional<engine::Point> pointIn(const engine::Node* ancestor, const engine::Node* node,
                                            engine::Point point)
{
    for (; node; node = node->getParent()) {
        if (node == ancestor)
            return point;
        point = node->nodeToParentTransform().apply(point);
    }
    return std::nullopt;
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
