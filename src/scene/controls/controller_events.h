/*
 * Defines the touch events that buttons send to a listener, and the hit test that they share.
 */
#pragma once

#include "engine/input/touch.h"

#include <algorithm>

namespace kart {

enum class TouchStatus { Began = 0, Moved = 1, Ended = 3 };

// A, B, X and Y must stay consecutive and in this order, because ControllerLayer derives array
// slots from their values.
enum class ButtonKind { MoveLeft, MoveRight, A, B, X, Y };

class ControllerTouchDelegate {
public:
    virtual ~ControllerTouchDelegate() = default;
    virtual void onControllerTouch(TouchStatus status, ButtonKind kind) = 0;
};

// False for an empty list of touches.
inline bool isAnyInside(engine::Touches touches, const engine::Rect& rect)
{
    return std::any_of(touches.begin(), touches.end(),
                       [&](const engine::Touch& touch) { return rect.contains(touch.location); });
}

} // namespace kart
