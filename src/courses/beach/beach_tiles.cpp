/*
 * Handles what happens when a kart meets two kinds of beach scenery. A palm stays standing: it
 * throws the kart back, pushes it out of the tile and reports the hit. A surfboard is looked up
 * from the centre of its line and broken, with the animation and pieces of its kind.
 */
#include "courses/beach/beach_tiles.h"

#include "app/sound.h"
#include "courses/common/tile_contact.h"
#include "engine/tilemap/tile_layer.h"
#include "race/karts/car_node.h"
#include "race/passes/car_bounce.h"
#include "race/passes/car_on_map.h"
#include "race/passes/tile_breakage.h"
#include "race/world/course_map.h"
#include "race/world/segment_info.h"
#include "race/world/tile_helpers.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>

using namespace engine;

namespace kart {
namespace {

constexpr Breakage firstSurfboard{"surfBoard_animation1", {"surfboard_1_1.png", "surfboard_1_2.png"}, 50};
constexpr Breakage otherSurfboard{"surfBoard_animation2", {"surfboard_2_1.png", "surfboard_2_2.png"}, 50};

} // namespace

bool collideWithPalm(const CarOnMap& visit, const Rect& carRect, TileCoord tile)
{
    const auto palm = findTileContact(visit.map, palmLayerId, carRect, tile);
    if (!palm)
        return false;

    CarNode* car = visit.car;
    standOnFoot(*palm, {xs(15), 0});
    // Stopping a shake halfway can leave the sprite at an odd scale, so it is set back to 1 before
    // another starts. This happens out of view too, where no new shake follows.
    palm->sprite->stopAllActions();
    palm->sprite->setScale(1);
    if (car->isFramein)
        shakePlant(palm->sprite);

    // A bounce is divided by the weight, so this keeps a heavy kart from shrugging it off.
    const float strength = std::max(1.0F, car->powerStatic.weight / 2);
    // A weight of 4 gives a strength of 2 and a weight of 2 gives 1, so after the division both
    // keep half the bounce. A weight of 1 would give 0.5 and is raised to 1. Neither the bounce
    // nor the push depends on the kart being in view.
    bounceOffPlant(visit, *palm, ys(1000), strength);
    pushOut(car, carRect, palm->tileRect);
    if (car->isFrameinReal)
        Sound::getInstance()->effect(EffectName::Bump);
    return true;
}

void collideWithSurfboardLine(const CarOnMap& visit, const SegmentInfo* line, SpriteBatch* batch)
{
    TileLayer* layer = visit.map->layerForId(surfboardLayerId);
    const TileCoord tile = tileCoordForPosition(visit.map, line->centerPoint);
    Sprite* board = tileAtIfInside(layer, tile, true);
    // With no board at that tile there is nothing to break, so meeting the line again does no
    // harm.
    if (!board)
        return;
    // The first tile of the layer's tileset is the first kind of board; any other tile counts as
    // the second, so the order of the tileset matters.
    const bool isFirstKind = tileGIDAtIfInside(layer, tile) == layer->getTileset()->firstGid;
    breakTile(board, isFirstKind ? firstSurfboard : otherSurfboard, visit.car, batch);
}

} // namespace kart
