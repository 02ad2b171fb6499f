/*
 * Sets every menu of a subtree to the same state. Earlier states are not remembered, so enabling
 * also switches on menus that were off before.
 */
#include "toolkit/widgets/enable_controller_menu.h"

#include "engine/ui/menu.h"
#include "toolkit/subtree.h"

using namespace engine;

namespace kart {

void EnableControllerMenu::setEnableAllMenu(Node* node, bool enabled)
{
    forEachInSubtree(node, [enabled](Node& visited) {
        if (auto* menu = dynamic_cast<Menu*>(&visited))
            menu->setEnabled(enabled);
    });
}

} // namespace kart
