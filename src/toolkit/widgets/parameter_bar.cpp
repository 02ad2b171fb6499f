/*
 * Shows two percentages as the two fills of one gauge. Both public updates go through updateFill,
 * which turns the percentage into a share and either applies it at once or tweens towards it.
 */
#include "toolkit/widgets/parameter_bar.h"

#include "engine/actions/tween.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {
namespace {

// The tags differ so that replacing one fill's animation leaves the other's running.
constexpr int normalAnimationTag = 1;
constexpr int extAnimationTag = 2;

} // namespace

bool ParameterBar::init()
{
    if (!initWithLook({.frame = "garage_parameter_frame.png",
                       .backing = {255, 255, 255, 255},
                       .lowerFill = "garage_parameter_bar.png",
                       .upperFill = "select_parameter_bar_yellow.png"}))
        return false;
    upperFill().setColor(colors::orange);
    return true;
}

void ParameterBar::updateParameter(float percentage, bool animate)
{
    updateFill(lowerFill(), normalAnimationTag, percentage, animate);
}

void ParameterBar::updateParameterExt(float percentage, bool animate)
{
    updateFill(upperFill(), extAnimationTag, percentage, animate);
}

void ParameterBar::updateFill(Node& fill, int animationTag, float percentage, bool animate)
{
    const auto show = [this, &fill](float share) {
        setShare(fill, share);
        // An empty fill is hidden as well as narrowed to nothing.
        fill.setVisible(share > 0);
    };

    const float end = std::clamp(percentage, 0.0F, 100.0F) / 100;
    if (!animate) {
        show(end);
        return;
    }
    // Starts from the width on screen, so an interrupted animation goes on without a jump. Going
    // from 0.2 to 0.7 takes half a second.
    const float start = getShare(fill);
    replaceAnimation(animationTag, Tween::create(std::abs(start - end), start, end, show));
}

} // namespace kart
