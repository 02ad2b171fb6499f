#pragma once

#include "engine/core/geometry.h"

namespace engine {
class Node;
}

namespace kart {

/// The window, in world space.
engine::Rect windowRect();
/// What counts as near the screen: as high as the window, and of one width on every device.
engine::Rect frameTestRect();

/// A box whose corner is in world space already, with its size multiplied by the zoom.
engine::Rect zoomed(const engine::Rect& box, const engine::Node* scalableNode);

} // namespace kart
