#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The root of one screen's tree. It is window-sized.
class Scene : public Node {
public:
    Scene();
    static Scene* create() { return make<Scene>(); }
    /// A scene whose only child is `content`, or null when that is null.
    static Scene* createWith(Node* content);
};

} // namespace engine
