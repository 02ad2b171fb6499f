/*
 * Remembers the position at the start, adds a random jolt on each update and restores the position
 * at the end.
 */
#include "toolkit/actions/shake.h"

#include "engine/scene/node.h"
#include "toolkit/random_range.h"

using namespace engine;

namespace kart {

Shake* Shake::createWithDuration(float duration, float strengthX, float strengthY)
{
    return create(duration, Point{strengthX, strengthY});
}

Shake* Shake::createWithDuration(float duration, float strength)
{
    return createWithDuration(duration, strength, strength);
}

void Shake::start(Node* target)
{
    IntervalAction::start(target);
    start_ = target->getPosition();
}

void Shake::update(float progress)
{
    Node& node = *getTarget();
    if (progress >= 1) {
        // Also discards any movement that others made during the shake.
        node.setPosition(start_);
        return;
    }
    const float dx = fgRangeRand(-strength_.x, strength_.x);
    const float dy = fgRangeRand(-strength_.y, strength_.y);
    // Jolts build on the current position: from x = 100, jolts of 3 and 4 lead to 107.
    node.setPosition(node.getPosition() + Point{dx, dy});
}

} // namespace kart
