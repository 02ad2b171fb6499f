/*
 * Converts lengths by one of two independent rules: halving on the small window, or a ratio for
 * each axis. The window is looked up at each call, while the ratios are shared state that lasts
 * until the next initWithDisplaySize.
 */
#include "toolkit/p_scale_util.h"

#include "engine/scene/stage.h"

using namespace engine;

namespace kart {
namespace {

float designRatioX = 1;
float designRatioY = 1;

float byWindowRule(float value)
{
    return PScaleUtil::isIphone3() ? value * 0.5F : value;
}

} // namespace

void PScaleUtil::initWithDisplaySize(float baseWidth, float baseHeight, float designWidth, float designHeight)
{
    // The base lengths must not be 0. A base width of 480 and a design width of 960 give 2, so
    // that 10 becomes 20 without the window rule.
    designRatioX = designWidth / baseWidth;
    designRatioY = designHeight / baseHeight;
}

bool PScaleUtil::isIphone3()
{
    const Size window = winSize();
    return window == Size{480, 320} || window == Size{320, 480};
}

float PScaleUtil::xWithScale(float value, bool useWindowRule)
{
    return useWindowRule ? byWindowRule(value) : value * designRatioX;
}

float PScaleUtil::yWithScale(float value, bool useWindowRule)
{
    return useWindowRule ? byWindowRule(value) : value * designRatioY;
}

} // namespace kart
