/*
 * Drives the two fills of a gauge through one path: the percentage is clamped, then set at once or
 * by a tween. Both ways end in setFill, so the delegate hears of each step of an animation as well
 * as of a direct change.
 */
#include "toolkit/widgets/exp_bar.h"

#include "engine/actions/actions.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/score_label.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {
namespace {

// Each fill has a tag of its own, which keeps the animations of the two apart.
constexpr int beforeAnimationTag = 1;
constexpr int afterAnimationTag = 2;

} // namespace

bool ExpBar::init()
{
    return initWithLook({.frame = "select_parameter_frame.png",
                         .backing = {100, 100, 100, 255},
                         .lowerFill = "select_parameter_bar_yellow.png",
                         .upperFill = "select_parameter_bar_green.png"});
}

void ExpBar::updateExpBefore(float percentage, bool animate, float secondsPerBar)
{
    updateFill(ExpBarType::Before, percentage, animate, secondsPerBar);
}

void ExpBar::updateExpAfter(float percentage, bool animate, float secondsPerBar)
{
    updateFill(ExpBarType::After, percentage, animate, secondsPerBar);
}

Node* ExpBar::addMissingExp(int missingExp, float gap)
{
    Node* line = Node::create();
    addChild(line);
    const Sprite* unit = placeFrame(*line, "count_number_select_exp_unit.png",
                                    {xs(20), getContentSize().height / 2}, anchor::left);
    // placeAfter adds to the parent of the node before, so the number and the text after it join
    // the unit in `line`, and each must be placed before the next can be measured from it.
    const ScoreLabel* number = placeAfter(
        *unit, createNumber(missingExp, "count_number_select_exp.png", '0', 10), xs(3), anchor::left);
    placeFrameAfter(*number, "count_number_select_exp_in_lvup.png", gap, anchor::left);
    return line;
}

Node& ExpBar::fillOf(ExpBarType type) const
{
    // The fill from before the race lies on top, so the other shows only where it reaches further.
    return type == ExpBarType::Before ? upperFill() : lowerFill();
}

void ExpBar::updateFill(ExpBarType type, float percentage, bool animate, float secondsPerBar)
{
    percentage = std::clamp(percentage, 0.0F, 100.0F);
    if (animate)
        animateFill(type, percentage, secondsPerBar);
    else
        setFill(type, percentage);
    // The target decides, not the current share, so a fill that grows from 0 is visible from the
    // start of its animation.
    fillOf(type).setVisible(percentage > 0);
}

void ExpBar::animateFill(ExpBarType type, float percentage, float secondsPerBar)
{
    const float start = getShare(fillOf(ExpBarType::Before)) * 100;
    // The time follows the distance: from 40 to 70 at 2 seconds a bar takes 0.3 * 2 = 0.6 seconds.
    const float duration = std::abs(start - percentage) / 100 * secondsPerBar;
    auto* grow =
        Tween::create(duration, start, percentage, [this, type](float value) { setFill(type, value); });
    auto* report = CallFunc::create([this, type] {
        // The delegate is looked up when the tween has ended, so one that was set or cleared
        // during the animation counts.
        if (delegate_)
            delegate_->onExpBarAnimationFinished(type);
    });
    replaceAnimation(type == ExpBarType::Before ? beforeAnimationTag : afterAnimationTag,
                     Sequence::create({grow, report}));
}

void ExpBar::setFill(ExpBarType type, float percentage)
{
    // The old value is kept for the delegate, which is told only after the gauge has changed.
    // Percentages run to 100 here, while the gauge's share runs to 1.
    const float old = std::exchange(percentages_[static_cast<std::size_t>(type)], percentage);
    setShare(fillOf(type), percentage / 100);
    if (delegate_)
        delegate_->onExpBarUpdated(type, old, percentage);
}

} // namespace kart
