#pragma once

#include "engine/scene/node.h"

namespace kart {

/// Calls `visit` with `root` and then with each of its descendants, depth first in child order.
/// `visit` must not add or remove nodes. A null root has no nodes.
template <class Visitor>
void forEachInSubtree(engine::Node* root, const Visitor& visit)
{
    if (!root)
        return;
    visit(*root);
    for (engine::Node* child : root->getChildren())
        forEachInSubtree(child, visit);
}

} // namespace kart
