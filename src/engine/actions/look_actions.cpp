/*
 * Fades, tints and blinks a node by writing its opacity, color or visibility on each update.
 * Actions that depend on the look they find read it in `start`, so each new start takes a fresh
 * origin.
 */
#include "engine/actions/look_actions.h"

#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clamped, because an ease may overshoot.
std::uint8_t channelBetween(int from, int to, float progress)
{
    const float value = static_cast<float>(from) + static_cast<float>(to - from) * progress;
    // The fraction is dropped: half of a fade gives 127.5 and so 127. A float outside the range of
    // the type would have no defined conversion.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 255.0F));
}

} // namespace

void FadeIn::update(float progress)
{
    getTarget()->setOpacity(channelBetween(0, 255, progress));
}

void FadeOut::update(float progress)
{
    getTarget()->setOpacity(channelBetween(255, 0, progress));
}

void FadeTo::start(Node* target)
{
    IntervalAction::start(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float progress)
{
    getTarget()->setOpacity(channelBetween(start_, end_, progress));
}

void TintTo::start(Node* target)
{
    IntervalAction::start(target);
    start_ = target->getColor();
}

void TintTo::update(float progress)
{
    getTarget()->setColor({channelBetween(start_.r, end_.r, progress),
                           channelBetween(start_.g, end_.g, progress),
                           channelBetween(start_.b, end_.b, progress)});
}

void Blink::start(Node* target)
{
    IntervalAction::start(target);
    wasVisible_ = target->isVisible();
}

void Blink::update(float progress)
{
    if (!isDone())
        getTarget()->setVisible(isInSecondHalfOfBlink(progress));
}

void Blink::finish()
{
    getTarget()->setVisible(wasVisible_);
}

bool Blink::isInSecondHalfOfBlink(float progress) const
{
    const float slice = 1.0F / static_cast<float>(blinks_);
    // With two blinks a slice is 0.5: progress 0.6 lies 0.1 into its slice, so hidden, and 0.8
    // lies 0.3 into it, so shown.
    return std::fmod(progress, slice) > slice / 2;
}

} // namespace engine
