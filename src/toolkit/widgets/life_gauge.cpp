/*
 * Keeps a life and a bar's percentage in step, in both directions. addLife limits the life and
 * moves the bar to match, while setPercentage works the life out from the bar. Changes of the life
 * or its maximum run through addLife, so they share its limits and its reports to the delegates.
 */
#include "toolkit/widgets/life_gauge.h"

#include "engine/actions/tween.h"
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {
namespace {

// The midpoint is where the bar starts and the change rate is the axis it grows along. The last
// row does not grow vertically, so its different midpoint y makes no difference.
constexpr struct {
    ProgressDirection direction;
    Point midpoint;
    Point changeRate;
} fills[] = {
    {ProgressDirection::FromBottom, {0, 0}, {0, 1}},
    {ProgressDirection::FromTop, {0, 1}, {0, 1}},
    {ProgressDirection::FromLeft, {0, 0}, {1, 0}},
    {ProgressDirection::FromTopLeft, {0, 1}, {1, 0}},
};

} // namespace

LifeGauge* LifeGauge::create(Sprite* sprite, ProgressDirection direction, float maxLife, float life)
{
    return makeWithInit<LifeGauge>(sprite, direction, maxLife, life);
}

bool LifeGauge::init(Sprite* sprite, ProgressDirection direction, float maxLife, float life)
{
    if (!initFromSprite(sprite))
        return false;
    // Stored unchecked, because setMaxLife below limits it: 150 with a maximum of 100 becomes 100.
    life_ = life;
    setDirection(direction);
    setMaxLife(maxLife);
    return true;
}

void LifeGauge::setDirection(ProgressDirection direction)
{
    for (const auto& fill : fills) {
        if (fill.direction == direction) {
            setMidpoint(fill.midpoint);
            setChangeRate(fill.changeRate);
        }
    }
}

void LifeGauge::setMaxLife(float maxLife)
{
    maxLife_ = maxLife;
    // The change is 0, but addLife still applies the new limit and redraws. Lowering the maximum
    // from 100 to 60 at a life of 80 leaves 60 and a full bar.
    setLife(life_, false);
}

void LifeGauge::addLife(float delta, bool animated)
{
    const float previous = life_;
    life_ = std::min(std::max(previous + delta, 0.0F), maxLife_);
    const float target = calcPercentage(maxLife_, std::abs(life_));

    // Left running, it would drag the life back to its own target.
    stopAction(animation_);
    if (animated) {
        // Timed by the change asked for, not the part that fits: at 90 of 100, adding 50 takes
        // 0.25 of the default 0.5 seconds, though the bar moves by only 10.
        const float seconds = calcPercentage(maxLife_, std::abs(delta)) / 100 * duration_;
        animation_ = runAction(
            Tween::create(seconds, getPercentage(), target, [this](float shown) { setPercentage(shown); }));
    } else {
        setPercentage(target);
    }

    // By index, because a delegate may add another.
    for (std::size_t i = 0; i < delegates_.size(); ++i)
        delegates_[i]->onLifeAdded(previous, life_);
}

void LifeGauge::setPercentage(float percentage)
{
    ProgressBar::setPercentage(percentage);
    // Reads the percentage back from the base, so that the life matches what the bar really holds.
    life_ = calcValue(maxLife_, getPercentage());
}

Color LifeGauge::getColor() const
{
    return getSprite()->getColor();
}

void LifeGauge::setColor(Color color)
{
    getSprite()->setColor(color);
}

} // namespace kart
