/*
 * Settles what a car does when it touches a balloon tile: it makes a high jump, bounces off, or
 * passes unhindered if it is already in a high jump. The first two set the balloon wobbling. A
 * bounce takes its direction from the two centres in world space and its strength from the car's
 * speed, less what the neighbouring balloons rule out.
 */
#include "race/passes/balloon_tiles.h"

#include "app/sound.h"
#include "engine/actions/actions.h"
#include "race/karts/car_node.h"
#include "race/passes/car_on_map.h"
#include "race/world/course_map.h"
#include "race/world/tile_helpers.h"
#include "toolkit/p_scale_util.h"

#include <cmath>

using namespace engine;

namespace kart {
namespace {

constexpr float bounceSeconds = 0.5F;
constexpr float wobbleScale = 1.75F;
constexpr float wobbleSeconds = 1;

/// A row of balloons must not throw the car from one into the next.
Point velocityAmongNeighbours(const CarOnMap& visit, TileCoord tile, float angle)
{
    const TileLayer* layer = visit.map->layerForId(TmxLayerId::Balloon);
    const auto hasBalloonAt = [&](TileCoord offset) { return tileGIDAtIfInside(layer, tile + offset) != 0; };

    // The sideways part grows with speed: at a `speedLowPassed` of 5 or -5 it is half of
    // `xs(8000)`, at 0 nothing.
    Point velocity{xs(8000) * (std::abs(visit.car->speedLowPassed) / 10), ys(2000)};
    if (hasBalloonAt({std::cos(angle) * velocity.x > 0 ? 1 : -1, 0}))
        velocity.x = 0;
    // Asked only while a sideways part is left, so the neighbours cannot cancel both parts.
    if (velocity.x != 0 && hasBalloonAt({-1, -1}) && hasBalloonAt({1, 1}))
        velocity.y = 0;
    return velocity;
}

void bounceOff(const CarOnMap& visit, const Rect& rect, TileCoord tile, Sprite* balloon)
{
    const Point balloonCenter = balloon->getParent()->convertToWorldSpace(balloon->getBoundingBox().center());
    const Point carCenter = visit.map->convertToWorldSpace(rect.origin) + rect.size.center();
    const float angle = angleOf(carCenter - balloonCenter);
    visit.car->bounce(velocityAmongNeighbours(visit, tile, angle), toDegrees(angle), balloon, bounceSeconds);
}

void wobble(const CarOnMap& visit, TileCoord tile, Sprite* balloon)
{
    balloon->setAnchorPoint({0.5F, 0.5F});
    balloon->setPosition(tileRectForCoord(visit.map, tile).origin + balloon->getContentSize().center());
    // A new touch may come in the middle of a wobble, which must not go on beside the next or
    // leave its scale behind.
    balloon->stopAllActions();
    balloon->setScale(1);
    if (!visit.car->isFrameinReal)
        return;
    // The first step takes no time: the balloon is at 1.75 at once, then springs back to 1.
    balloon->runAction(Sequence::create(
        {ScaleTo::create(0.0F, wobbleScale), easeElasticOut(ScaleTo::create(wobbleSeconds, 1.0F))}));
    Sound::getInstance()->effect(EffectName::Boing);
}

} // namespace

void collideWithBalloon(const CarOnMap& visit, const Rect& rect, TileCoord tile)
{
    Sprite* balloon = tileAtIfInside(visit.map->layerForId(TmxLayerId::Balloon), tile, false);
    if (!balloon)
        return;

    CarNode* car = visit.car;
    if (car->isAir && !car->isRizeup && car->jumpHeight < balloon->getContentSize().height)
        car->highJump();
    else if (car->isHighJump)
        return;
    else
        bounceOff(visit, rect, tile, balloon);
    wobble(visit, tile, balloon);
}

} // namespace kart
