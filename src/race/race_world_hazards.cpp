/*
 * Turns what a hazard does to a car into the race's effects and sounds. Each handler asks the car
 * through the method of the same name, and adds the world's own effect only when that returns
 * true. A fall or a crash of the player also leads to `playGameOverSoon`, which the world runs as
 * an action of its own.
 */
#include "race/race_world.h"

#include "app/sound_actions.h"
#include "engine/actions/actions.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "race/developer_options.h"
#include "race/karts/car_node.h"
#include "race/karts/car_particles.h"

#include <cmath>

using namespace engine;

namespace kart {
namespace {

/// In front of the wreck.
constexpr float crashBurstDepth = 102;
constexpr RgbaF crashBurstColor{1, 0, 0, 1};
constexpr float gameOverSoundDelay = 0.5F;

/// Somewhere along the lower front of the car.
void splashUnder(CarNode* car)
{
    const Rect box = car->carShadow->getBoundingBox();
    const double width = std::trunc(box.size.width);
    const double height = std::trunc(box.size.height);
    // Starts at 30% of the width: for a width of 100, a draw of 0.5 gives trunc(30 + 35.5) = 65.
    const double x = std::trunc(0.3 * width + random::nextDouble() * (width - 0.3 * width + 1));
    const double y = std::trunc(0.2 * height + random::nextDouble());
    car->splash(box.origin + Point{static_cast<float>(x), static_cast<float>(y)}, false);
}

ParticleSystem* createCrashBurst(Point position)
{
    ParticleSystem* burst = createImpactBurst(crashBurstColor);
    burst->setVertexZ(crashBurstDepth);
    burst->setPosition(position);
    return burst;
}

} // namespace

void RaceWorld::water(CarNode* car)
{
    if (car->water())
        splashUnder(car);
}

void RaceWorld::coaltar(CarNode* car)
{
    if (car->coaltar())
        splashUnder(car);
}

void RaceWorld::fallFromMap(CarNode* car)
{
    if (isVuderu && isPlayer(car))
        return;
    car->isNoHeight = true;
    // The car is asked to fall only when neither in the air nor `isMuteki`, though `isNoHeight` is
    // set in those cases too.
    if (!car->isAir && !car->isMuteki() && car->fallFromMap() && isPlayer(car))
        playGameOverSoon();
}

void RaceWorld::crash(CarNode* car, Point position)
{
    // A dead car is not asked to crash again, so a second hit brings no second sound or burst.
    if ((isVuderu && isPlayer(car)) || car->isDead || !car->crash())
        return;
    if (isPlayer(car))
        playGameOverSoon();
    if (car->isFramein)
        addChild(createCrashBurst(position));
}

void RaceWorld::playGameOverSoon()
{
    runAction(
        Sequence::create({DelayTime::create(gameOverSoundDelay), PlayEffect::create(EffectName::GameOver)}));
}

} // namespace kart
