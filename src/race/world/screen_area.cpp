/*
 * Supplies the rectangles that stand for the screen in world space, and scales a box by a node's
 * zoom, taking a negative scale as 0.
 */
#include "race/world/screen_area.h"

#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>

using namespace engine;

namespace kart {

Rect windowRect()
{
    return {{}, winSize()};
}

Rect frameTestRect()
{
    return {0, 0, xs(1080), winSize().height};
}

Rect zoomed(const Rect& box, const Node* scalableNode)
{
    return {box.origin, box.size * std::max(scalableNode->getScale(), 0.0F)};
}

} // namespace kart
