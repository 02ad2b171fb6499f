#pragma once

#include "engine/actions/action.h"

namespace kart {

/// Runs an action and then takes the node from its parent. A clone shares the inner action.
class RemoveSelfAtLast : public engine::ActionOf<RemoveSelfAtLast, engine::IntervalAction> {
public:
    RemoveSelfAtLast(engine::FiniteAction* inner, bool withCleanup);
    static RemoveSelfAtLast* action(engine::FiniteAction* inner, bool withCleanup);

    void start(engine::Node* target) override;
    void update(float progress) override;

private:
    engine::Ref<engine::FiniteAction> inner_;
    bool withCleanup_;
};

} // namespace kart
