#include "courses/space_station/magnet.h"

#include "courses/common/race_schedule.h"
#include "engine/render/animate.h"
#include "engine/render/animation_cache.h"
#include "race/karts/car_node.h"
#include "race/karts/placement.h"
#include "race/world/repeating_looks.h"
#include "toolkit/p_scale_util.h"

#include <cmath>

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
    cornerOnCourse_.reset();
}

void Magnet::update(float dt)
{
    const RaceWorld& world = *RaceWorld::getInstance();
    const CarNode* followed = world.getCameraTarget();
    if (!followed || isSurelyOutOfReach(world.getScalableNode(), followed))
        return;
    const Point pullPoint = partOf(worldBoxOf(this), pole).origin;
    if (distance(worldPositionOf(followed->carShadow), pullPoint) > xs(reach))
        return;
    for (CarNode* car : world.getCarAry())
        drag(car, pullPoint, dt);
}

/// The pole is the box's corner in the world, where the course's map takes it, plus a share of the box's own
/// size; a map of the course stretches no length by less than its least stretch.
bool Magnet::isSurelyOutOfReach(const Node* course, const CarNode* followed)
{
    if (!cornerOnCourse_) {
        const Rect box = getBoundingBox();
        cornerOnCourse_ = pointIn(course, getParent(), box.origin);
        poleOffset_ = std::hypot(box.size.width * pole.origin.x, box.size.height * pole.origin.y);
    }
    const std::optional<Point> kart =
        pointIn(course, followed->carShadow->getParent(), followed->carShadow->getPosition());
    if (!cornerOnCourse_ || !kart)
        return false;
    const Point apart = *kart - *cornerOnCourse_;
    // A hundredth spares any rounding of the sums.
    const float farthestInReach = xs(reach) * 1.01F + 1 + poleOffset_;
    return leastStretchSquaredOf(course->nodeToWorldTransform()) * (apart.x * apart.x + apart.y * apart.y) >
           farthestInReach * farthestInReach;
}

} // namespace kart
