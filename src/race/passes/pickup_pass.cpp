/*
 * Walks the middle of a car along its path over one map and handles the tiles it meets.
 * `collideWithItemAndOthers` places the car at each step of a `Sweep`, and `collideWithTilesUnder`
 * tests the tiles there until something ends the walk. Coins do not end it; balloons, barrels and
 * the course's own objects do.
 */
#include "race/passes/pickup_pass.h"

#include "app/sound.h"
#include "race/karts/car_node.h"
#include "race/karts/placement.h"
#include "race/passes/balloon_tiles.h"
#include "race/passes/car_on_map.h"
#include "race/passes/sweep.h"
#include "race/passes/tile_breakage.h"
#include "race/race_world.h"
#include "race/world/course_map.h"
#include "race/world/tile_helpers.h"
#include "toolkit/p_scale_util.h"

using namespace engine;

namespace kart {
namespace {

constexpr float barrelHeight = 120;
constexpr Breakage barrelBreakage{"barrel_animation", {"barrel_1.png", "barrel_2.png"}, 38};

} // namespace

PickupPass::PickupPass(RaceWorld& world) : world_(world)
{
    tiles_.reserve(tilesUnderACar);
}

void PickupPass::collideWithItemAndOthers(const CarOnMap& visit)
{
    if (!visit.car->takesPart(CollisionPass::Pickups) || !visit.needsMapChecks)
        return;

    // The steps move this copy, so the caller's visit keeps its place for the passes that follow.
    CarOnMap atStep = visit;
    Sweep sweep = Sweep::of(visit, world_.isPlayer(visit.car));
    // The first place is tested even if the sweep cannot advance.
    do {
        locate(atStep, sweep.box(), visit.car->carShadow->getParent());
    } while (!collideWithTilesUnder(atStep, partOf(atStep.mapRect, middleHalf)) && sweep.advance());
}

bool PickupPass::collideWithTilesUnder(const CarOnMap& visit, const Rect& rect)
{
    const CarNode* car = visit.car;
    const TileLayer* balloons = visit.map->layerForId(TmxLayerId::Balloon);
    const TileLayer* barrels = visit.map->layerForId(TmxLayerId::Barrela);
    // At most one coin is taken per step of the walk, and only by a player on the ground.
    bool mayTakeCoin = world_.isPlayer(car);
    bool hasMetSomething = false;

    collectTileCoordsInRect(visit.map, rect, tiles_);
    for (const TileCoord tile : tiles_) {
        if (mayTakeCoin && !car->isAir && takeCoin(visit, tile))
            mayTakeCoin = false;
        if (tileGIDAtIfInside(balloons, tile) != 0) {
            // A car that jumps high enough leaves the balloon whole, yet the walk still ends here.
            // Barrels work the same way with their own height.
            if (car->jumpHeight < visit.map->getTileSize().height / 2)
                collideWithBalloon(visit, rect, tile);
            hasMetSomething = true;
        }
        if (tileGIDAtIfInside(barrels, tile) != 0) {
            if (car->jumpHeight < ys(barrelHeight))
                collideWithBarrela(visit, tile);
            hasMetSomething = true;
        }
        if (world_.collideWithOtherAnyObjects(visit, rect, tile))
            hasMetSomething = true;
    }
    return hasMetSomething;
}

bool PickupPass::takeCoin(const CarOnMap& visit, TileCoord tile)
{
    Sprite* coin = tileAtIfInside(visit.map->layerForId(TmxLayerId::Item), tile, true);
    // The coin must lie at the car's block height, so a kart on a block does not take those on the
    // ground below.
    if (!coin || visit.map->getCoinHeight(tile) != visit.car->blockHeight)
        return false;
    coin->setVisible(false);
    world_.onCoinTaken();
    Sound::getInstance()->effect(EffectName::Coin);
    return true;
}

void PickupPass::collideWithBarrela(const CarOnMap& visit, TileCoord tile)
{
    // Without a sprite there is nothing to break, though the tile has already ended the walk.
    if (Sprite* barrel = tileAtIfInside(visit.map->layerForId(TmxLayerId::Barrela), tile, true))
        breakTile(barrel, barrelBreakage, visit.car, world_.getObstacleAndItemsBatch());
}

} // namespace kart
