/*
 * Bends the progress that an inner action receives, through a plain function with one parameter.
 */
#include "engine/actions/ease.h"

#include "engine/core/geometry.h"

#include <cmath>

namespace engine {

Ease::Ease(FiniteAction* action, Curve curve, float parameter)
    : ActionOf(action->getDuration()), action_(action), curve_(curve), parameter_(parameter)
{
}

void Ease::start(Node* target)
{
    IntervalAction::start(target);
    action_->start(target);
}

void Ease::update(float progress)
{
    // The ends bypass the curve, which may miss them: the elastic one with period 0.3 gives about
    // 1.0005 at 1.
    const bool isAtAnEnd = progress <= 0 || progress >= 1;
    action_->update(isAtAnEnd ? progress : curve_(progress, parameter_));
}

Ease* easeIn(FiniteAction* action, float rate)
{
    const auto curve = [](float t, float power) { return std::pow(t, power); };
    return Ease::create(action, curve, rate);
}

Ease* easeOut(FiniteAction* action, float rate)
{
    // A rate of 2 gives the power 0.5, so progress 0.25 becomes 0.5.
    return easeIn(action, 1 / rate);
}

Ease* easeElasticOut(FiniteAction* action, float period)
{
    const auto curve = [](float t, float wave) {
        return std::pow(2.0F, -10 * t) * std::sin((t - wave / 4) * 2 * pi / wave) + 1;
    };
    return Ease::create(action, curve, period);
}

} // namespace engine
