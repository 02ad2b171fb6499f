/*
 * Keeps the sides hit in this frame and in the last as two bit sets. Hits add up until a call with
 * None moves them to the last frame's set.
 */
#include "race/karts/collision_status_interface.h"

#include <fmt/core.h>

#include <utility>

namespace kart {
namespace {

bool holds(CollisionDirection sides, CollisionDirection asked)
{
    // With Left and Top hit, sides is 10: asking for Top gives 10 | 8 = 10, a match, and asking
    // for Right gives 11, none.
    return asked == CollisionDirection::None ? sides == asked : (sides | asked) == sides;
}

} // namespace

void CollisionStatusInterface::collide(CollisionDirection direction)
{
    if (direction == CollisionDirection::None)
        previous_ = std::exchange(current_, CollisionDirection::None);
    else
        current_ = current_ | direction;
}

bool CollisionStatusInterface::isCollide(CollisionDirection direction) const
{
    return holds(current_, direction);
}

bool CollisionStatusInterface::isCollidePrev(CollisionDirection direction) const
{
    return holds(previous_, direction);
}

std::string CollisionStatusInterface::statusToString(CollisionDirection sides)
{
    return fmt::format("top {} / bottom {} / left {} / right {}", holds(sides, CollisionDirection::Top),
                       holds(sides, CollisionDirection::Bottom), holds(sides, CollisionDirection::Left),
                       holds(sides, CollisionDirection::Right));
}

} // namespace kart
