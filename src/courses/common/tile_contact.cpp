/*
 * Finds out whether a car touches an upright tile, and gives the reactions to it. findTileContact
 * gathers the layer, sprite, cell and angle once, and the other functions work from these without
 * searching again.
 */
#include "courses/common/tile_contact.h"

#include "engine/actions/actions.h"
#include "engine/tilemap/tile_layer.h"
#include "race/karts/car_node.h"
#include "race/karts/chance.h"
#include "race/passes/car_on_map.h"
#include "race/world/course_map.h"
#include "race/world/tile_helpers.h"
#include "toolkit/p_scale_util.h"

#include <cmath>

using namespace engine;

namespace kart {

std::optional<TileContact> findTileContact(const CourseMap* map, TmxLayerId layerId, const Rect& carRect,
                                           TileCoord tile)
{
    TileLayer* layer = map->layerForId(layerId);
    Sprite* sprite = tileAtIfInside(layer, tile, false);
    if (!sprite)
        return std::nullopt;
    const Rect tileRect = tileRectForCoord(map, tile);
    if (!carRect.intersects(tileRect))
        return std::nullopt;

    // Each centre is converted by the node it belongs to, so the two can be subtracted in world
    // space. A car straight to the right of the tile gives 0 degrees.
    const Point toCar =
        map->convertToWorldSpace(carRect.center()) - layer->convertToWorldSpace(tileRect.center());
    return TileContact{layer, tile, sprite, tileRect, toDegrees(angleOf(toCar))};
}

void standOnFoot(const TileContact& contact, Point offset)
{
    // Moving the anchor would shift the picture, so the position is set anew with it.
    contact.sprite->setAnchorPoint({0.5F, 0});
    contact.sprite->setPosition(contact.tileRect.origin + offset);
}

void shakePlant(Sprite* plant)
{
    // One or two seconds, so that plants hit together need not swing alike.
    const auto seconds = static_cast<float>(1 + randomBelow(2));
    plant->runAction(
        Sequence::create({ScaleTo::create(0.0F, 1.1F), easeElasticOut(ScaleTo::create(seconds, 1.0F))}));
}

void bounceOffPlant(const CarOnMap& visit, const TileContact& plant, float speedAcross, float strength)
{
    // The speed's sign is dropped, so reversing counts like driving forward. A speed of 20 gives
    // twice xs(500).
    Point velocity{xs(500) * std::abs(visit.car->speedLowPassed) / 10, speedAcross};
    // A row of plants must not throw the car from one into the next.
    const int side = std::cos(toRadians(plant.angle)) * velocity.x > 0 ? 1 : -1;
    // At 60 degrees the cosine is positive and the cell to the right is checked, at 120 the one to
    // the left. If a tile stands there, just the speed across is left.
    if (tileGIDAtIfInside(plant.layer, plant.tile + TileCoord{side, 0}) != 0)
        velocity.x = 0;
    visit.car->bounce(velocity * strength, plant.angle, plant.sprite, 0.5F);
}

} // namespace kart
