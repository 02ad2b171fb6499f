#include "drive/rough/shover.h"

#include "race/karts/car_node.h"
#include "race/race_world.h"

using namespace engine;
using namespace kart;

namespace drive {
namespace {

constexpr float meanSecondsApart = 3;
constexpr float shoveSeconds = 0.5F;
/// In points a second: they carry a kart about one lane and about four.
constexpr float gentlestPush = 200;
constexpr float hardestPush = 800;

} // namespace

void Shover::shove(const RaceWorld& race, float dt)
{
    for (CarNode* racer : race.getRacers()) {
        if (dice_.between(0, meanSecondsApart) >= dt || racer->isDead || racer->isGoal)
            continue;
        // A bounce is divided by the weight, and the heavy must leave their lines too.
        const float push = dice_.between(gentlestPush, hardestPush) * racer->powerStatic.weight;
        const float angle = dice_.between(45, 135);
        racer->bounce({push, push}, dice_.oneIn(2) ? angle : -angle, nullptr, shoveSeconds);
    }
}

} // namespace drive
