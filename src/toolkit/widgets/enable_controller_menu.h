#pragma once

namespace engine {
class Node;
}

namespace kart {

/// A mix-in for screens that switch their menus off while a dialog shows.
class EnableControllerMenu {
public:
    /// Reaches every menu from `node` down, `node` included. Null does nothing.
    static void setEnableAllMenu(engine::Node* node, bool enabled);
};

} // namespace kart
