/*
 * Builds scenes of the design size; the constructor reads it from the current `Stage`, which must
 * therefore exist.
 */
#include "engine/scene/scene.h"

#include "engine/scene/stage.h"

namespace engine {

Scene::Scene()
{
    ignoreAnchorPointForPosition(true);
    Node::setAnchorPoint({0.5F, 0.5F});
    Node::setContentSize(winSize());
}

Scene* Scene::createWith(Node* content)
{
    if (!content)
        return nullptr;
    Scene* scene = create();
    scene->addChild(content);
    return scene;
}

} // namespace engine
