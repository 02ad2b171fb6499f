/*
 * Picks one of two looks by the half of the blink that `progress` falls in, and changes nothing
 * once done.
 */
#include "toolkit/actions/blinks.h"

#include "engine/scene/node.h"

namespace kart {

void BlinkColor::update(float progress)
{
    if (!isDone())
        getTarget()->setColor(isInSecondHalfOfBlink(progress) ? offColor_ : onColor_);
}

void BlinkOpacity::update(float progress)
{
    if (!isDone())
        getTarget()->setOpacity(isInSecondHalfOfBlink(progress) ? offOpacity_ : onOpacity_);
}

} // namespace kart
