#pragma once

#include "engine/scene/layer.h"

#include <initializer_list>

namespace kart {

/// A layer that can freeze and thaw the actions and schedules of its whole subtree.
class PausableLayer : public engine::Layer {
public:
    /// Nodes that are left as they are. Their descendants are not, unless they are listed too.
    using Exceptions = std::initializer_list<const engine::Node*>;

    void pauseAll() { pauseAllChildren(); }
    void resumeAll() { resumeAllChildren(); }
    void pauseAllChildren() { pauseAllChildren(this); }
    void resumeAllChildren() { resumeAllChildren(this); }

    /// From `node` down, `node` included.
    static void pauseAllChildren(engine::Node* node, Exceptions exceptions = {});
    static void resumeAllChildren(engine::Node* node, Exceptions exceptions = {});
};

} // namespace kart
