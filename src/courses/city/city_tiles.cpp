/*
 * Finds the tree or cone that a car touches, animates its sprite and slows the car. The state of a
 * cone lives in its sprite: a hidden or moving one can't be hit again, so no other record is kept.
 */
#include "courses/city/city_tiles.h"

#include "app/sound.h"
#include "courses/common/tile_contact.h"
#include "engine/actions/actions.h"
#include "race/karts/car_node.h"
#include "race/karts/chance.h"
#include "race/passes/car_on_map.h"
#include "race/world/course_map.h"
#include "toolkit/p_scale_util.h"

#include <cmath>

using namespace engine;

namespace kart {
namespace {

struct ConeFlight {
    float height;
    float distance;
    float rotation;
};

// The higher a cone flies, the less far it goes, and the turns mirror each other.
constexpr ConeFlight coneFlights[] = {
    {100, 150, 45}, {110, 140, 30}, {120, 130, 10}, {120, 130, -10}, {110, 140, -30}, {100, 150, -45},
};

void sendFlying(const TileContact& cone)
{
    const ConeFlight& flight = coneFlights[randomBelow(std::size(coneFlights))];
    // The cone flies away from the car. At an angle of 30 the first flight lands xs(150) to the
    // left; at exactly 90 it goes right.
    const bool isCarOnTheRight = std::abs(cone.angle) < 90;
    const Point landing{isCarOnTheRight ? -xs(flight.distance) : xs(flight.distance), ys(-100)};

    // The fade takes half of the jump's one second, and Hide then leaves the cone out of later
    // hits.
    cone.sprite->runAction(Sequence::create({FadeOut::create(0.5F), Hide::create()}));
    cone.sprite->setRotation(flight.rotation);
    cone.sprite->runAction(easeOut(JumpBy::create(1, landing, ys(flight.height), 1), 2));
}

} // namespace

bool collideWithTree(const CarOnMap& visit, const Rect& carRect, TileCoord tile)
{
    const auto tree = findTileContact(visit.map, treeLayerId, carRect, tile);
    if (!tree)
        return false;

    standOnFoot(*tree, {xs(15), -ys(32)});
    // A hit during a shake doesn't start another, but still slows the car and throws it back.
    if (tree->sprite->getNumberOfRunningActions() == 0) {
        tree->sprite->setScale(1);
        shakePlant(tree->sprite);
    }
    visit.car->stress(0.125F);
    bounceOffPlant(visit, *tree, ys(500));
    return true;
}

bool collideWithCone(const CarOnMap& visit, const Rect& carRect, TileCoord tile)
{
    CarNode* car = visit.car;
    // With tiles 64 high, a jump of 32 or more clears the cone.
    if (car->jumpHeight >= visit.map->getTileSize().height / 2)
        return false;
    const auto cone = findTileContact(visit.map, coneLayerId, carRect, tile);
    if (!cone || !cone->sprite->isVisible() || cone->sprite->getNumberOfRunningActions() > 0)
        return false;

    standOnFoot(*cone, {xs(16), ys(3.5F)});
    cone->sprite->setScale(1);
    car->stress(0.25F);
    if (car->isFramein)
        sendFlying(*cone);
    else
        cone->sprite->setVisible(false);
    if (car->isFrameinReal)
        Sound::getInstance()->effect(EffectName::Obstacle);
    return true;
}

} // namespace kart
