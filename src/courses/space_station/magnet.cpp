#include "courses/space_station/magnet.h"

#include "courses/common/race_schedule.h"
#include "engine/render/animate.h"
#include "engine/render/animation_cache.h"
#include "race/karts/car_node.h"
#include "race/karts/placement.h"
#include "race/world/repeating_looks.h"
#include "toolkit/p_scale_util.h"

using namespace engine;

namespace kart {
namespace {

constexpr float secondsPerFrame = 0.5F;

constexpr float reach = 500;
/// Where it pulls to, in shares of its box.
constexpr Rect pole{0.5F, 0.1F, 0, 0};
/// Points a second along the road, and a share of the car's full steering across it. Both are halved.
constexpr float pullAlong = 10;
constexpr float pullAcross = 0.8F;

void drag(CarNode* car, Point toward, float dt)
{
    const Point direction = CarNode::convertToVelocity(toward, worldBoxOf(car->carShadow).center());
    const Point pull =
        Point{xs(pullAlong) * dt * direction.x, pullAcross * car->getBaseSpeed().y * dt * direction.y} * 0.5F;
    moveBy(car->carShadow, pull);
    if (car->isAir)
        moveBy(car->carSprite, pull);
}

} // namespace

void Magnet::runMagnetAction(RepeatingLooks& looks, const CourseMap* map)
{
    Animation* animation = AnimationCache::get().findOrAdd("magnet_animation", [this] {
        const Rect secondTile{xs(155), 0, xs(155), ys(167)};
        return Animation::createFromRects(getTexture(), {secondTile, secondTile.movedBy({xs(155), 0})},
                                          secondsPerFrame);
    });
    looks.loop(map, this, Animate::create(animation));
}

void Magnet::onEnter()
{
    Sprite::onEnter();
    scheduleWithRace(*this);
}

void Magnet::update(float dt)
{
    const RaceWorld& world = *RaceWorld::getInstance();
    const CarNode* followed = world.getCameraTarget();
    const Point pullPoint = partOf(worldBoxOf(this), pole).origin;
    if (!followed || distance(worldPositionOf(followed->carShadow), pullPoint) > xs(reach))
        return;
    for (CarNode* car : world.getCarAry())
        drag(car, pullPoint, dt);
}

} // namespace kart
