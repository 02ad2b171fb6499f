/*
 * Wraps finite actions in `RepeatForever`, so they run until something stops them.
 */
#include "toolkit/actions/highlights.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/look_actions.h"

using namespace engine;

namespace kart {

// Seven tints follow one another, so a round takes 0.7 seconds at the default 0.1.
Action* createRainbowTintAction(float secondsPerColor)
{
    constexpr Color cyan{0, 255, 255};
    ActionList tints;
    for (const Color color :
         {colors::red, colors::green, colors::blue, cyan, colors::yellow, colors::magenta, colors::white})
        tints.push_back(TintTo::create(secondsPerColor, color));
    return RepeatForever::create(Sequence::create(tints));
}

Action* createNewMarkBlinkAction()
{
    // Six blinks in 5 seconds, about 0.83 seconds each.
    return RepeatForever::create(Blink::create(5.0F, 6));
}

} // namespace kart
