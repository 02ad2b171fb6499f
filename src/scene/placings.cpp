/*
 * Hands out placings from first to last, taking one racer out of the running in each round. A
 * finisher already holding the number comes before the leader on the road: if one holds 1 at x 900
 * and an unfinished kart is at 950, the kart gets 2.
 */
#include "scene/placings.h"

#include "race/karts/car_node.h"
#include "toolkit/boxed_values.h"

#include <algorithm>
#include <array>

namespace kart {
namespace {

constexpr std::size_t maxRacers = 4;

CarNode* finisherWithPlacing(std::span<CarNode* const> finishers, int placing)
{
    for (CarNode* car : finishers) {
        if (car->ccsRank->getValue() == placing)
            return car;
    }
    return nullptr;
}

CarNode* leaderOf(std::span<CarNode* const> candidates)
{
    CarNode* leader = nullptr;
    for (CarNode* car : candidates) {
        // Null entries are racers already placed. Only a strictly greater x keeps the current
        // leader, so a tie goes to the later one.
        if (car && !(leader && leader->getCarPositionForRanking().x > car->getCarPositionForRanking().x))
            leader = car;
    }
    return leader;
}

} // namespace

void assignPlacings(std::span<CarNode* const> racers, std::span<CarNode* const> finishers)
{
    std::array<CarNode*, maxRacers> candidates{};
    // Racers beyond the fourth are not placed.
    const std::size_t count = std::min(racers.size(), maxRacers);
    std::copy_n(racers.begin(), count, candidates.begin());

    for (int placing = 1; CarNode* leader = leaderOf(candidates); ++placing) {
        CarNode* finisher = finisherWithPlacing(finishers, placing);
        CarNode* placed = finisher ? finisher : leader;
        placed->ccsRank->setValue(placing);
        std::replace(candidates.begin(), candidates.end(), placed, static_cast<CarNode*>(nullptr));
    }
}

} // namespace kart
