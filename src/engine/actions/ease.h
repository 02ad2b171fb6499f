#pragma once

#include "engine/actions/action.h"

namespace engine {

/// Runs an action along a curve. Every curve ends at exactly 1. Make one with the functions below.
class Ease : public ActionOf<Ease, IntervalAction> {
public:
    using Curve = float (*)(float progress, float parameter);

    Ease(FiniteAction* action, Curve curve, float parameter = 0);

    void start(Node* target) override;
    void update(float progress) override;
    void finish() override { action_->finish(); }

private:
    Inner<FiniteAction> action_;
    Curve curve_;
    float parameter_;
};

constexpr float defaultElasticPeriod = 0.3F;

/// t^rate
Ease* easeIn(FiniteAction* action, float rate);
/// t^(1/rate)
Ease* easeOut(FiniteAction* action, float rate);
Ease* easeElasticOut(FiniteAction* action, float period = defaultElasticPeriod);

} // namespace engine
