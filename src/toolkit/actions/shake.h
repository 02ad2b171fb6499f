#pragma once

#include "engine/actions/action.h"
#include "engine/core/geometry.h"

namespace kart {

/// Jitters a node, and at the end puts it back where it started. The jolts add up, so the node
/// wanders meanwhile; a shake that is stopped early leaves it there.
class Shake : public engine::ActionOf<Shake, engine::IntervalAction> {
public:
    /// A strength is the largest jolt of one step along its axis.
    static Shake* createWithDuration(float duration, float strengthX, float strengthY);
    static Shake* createWithDuration(float duration, float strength);
    Shake(float duration, engine::Point strength) : ActionOf(duration), strength_(strength) {}

    void start(engine::Node* target) override;
    void update(float progress) override;

private:
    engine::Point strength_;
    engine::Point start_;
};

} // namespace kart
