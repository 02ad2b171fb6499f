/*
 * Sets the target's visibility, or takes it from its parent, each time it fires.
 */
#include "engine/actions/instant_actions.h"

#include "engine/scene/node.h"

namespace engine {

void Show::fire()
{
    getTarget()->setVisible(true);
}

void Hide::fire()
{
    getTarget()->setVisible(false);
}

void RemoveSelf::fire()
{
    getTarget()->removeFromParent();
}

} // namespace engine
