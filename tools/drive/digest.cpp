/*
 * Folds the positions of the cars into one running hash, number by number.
 */
#include "drive/digest.h"

#include "drive/session.h"
#include "race/karts/car_node.h"
#include "race/race_world.h"

#include <bit>
#include <cmath>

namespace drive {

void Digest::add(float number)
{
    constexpr std::uint64_t prime = 0x100000001B3;
    // Each step multiplies all that came before, so order counts. The bits are hashed, so even 0
    // and -0 differ.
    value = (value ^ std::bit_cast<std::uint32_t>(number)) * prime;
}

void Digest::addPositionsOf(const kart::RaceWorld& race)
{
    for (const kart::CarNode* car : race.getCarAry()) {
        const engine::Point position = car->carShadow->getPosition();
        // One NaN or infinity spoils the sum.
        if (!std::isfinite(position.x + position.y))
            throw Stuck("the position of the car " + car->getName() + " is not a number");
        add(position.x);
        add(position.y);
    }
}

} // namespace drive
