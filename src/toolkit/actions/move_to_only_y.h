#pragma once

#include "engine/actions/transform_actions.h"
#include "engine/scene/node.h"

namespace kart {

/// Moves to the height of a point, and leaves x to others.
class MoveToOnlyY : public engine::ActionOf<MoveToOnlyY, engine::MoveTo> {
public:
    MoveToOnlyY(float duration, engine::Point end) : ActionOf(duration, end) {}

    void update(float progress) override
    {
        const float x = getTarget()->getPositionX();
        MoveTo::update(progress);
        getTarget()->setPositionX(x);
    }
};

} // namespace kart
