#include "race/passes/height_pass.h"

#include "race/karts/car_node.h"
#include "race/passes/car_on_map.h"
#include "race/passes/segment_gathering.h"
#include "race/race_world.h"
#include "race/world/course_map.h"
#include "race/world/course_tables.h"
#include "race/world/map_heights.h"
#include "race/world/tile_helpers.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>

using namespace engine;

namespace kart {
namespace {

/// The mountain range, where a car keeps its real height while the tiles under it disagree.
constexpr int steppedCourse = 16;
/// The real height of a car over no tile.
constexpr unsigned noHeight = ~0U;

/// Looks for ground round the centre of a footprint.
struct GroundProbe {
    const CourseMap* map;
    Point center;

    bool findsBeside(TmxLayerId id, std::initializer_list<TileCoord> offsets) const
    {
        const TileLayer* layer = map->layerForId(id);
        const TileCoord tile = tileCoordForPosition(map, center);
        return std::any_of(offsets.begin(), offsets.end(),
                           [&](TileCoord offset) { return tileGIDAtIfInside(layer, tile + offset) != 0; });
    }

    bool findsAboveOrBelow(std::initializer_list<float> rises) const
    {
        const TileLayer* layer = map->layerForId(TmxLayerId::Height);
        return std::any_of(rises.begin(), rises.end(), [&](float rise) {
            return tileGIDAtIfInside(layer, tileCoordOfPoint(layer, center + Point{0, ys(rise)})) != 0;
        });
    }

    bool findsNear() const
    {
        return findsBeside(TmxLayerId::Height, {{0, 0}, {-1, 0}, {1, 0}}) || findsAboveOrBelow({15, -10}) ||
               findsBeside(TmxLayerId::HeightOptional, {{0, 0}, {-1, 0}, {1, 0}, {0, -1}});
    }

    bool findsFar() const
    {
        return findsBeside(TmxLayerId::Height, {{-2, 0}, {2, 0}}) || findsAboveOrBelow({25, -20, 35, -30}) ||
               findsBeside(TmxLayerId::HeightOptional, {{-2, 0}, {2, 0}, {0, -2}, {0, 1}});
    }
};

/// Cars that drive themselves are forgiven more than the player.
bool hasGround(const CarOnMap& visit, bool isPlayer)
{
    const GroundProbe probe{visit.map,
                            quadCenter(visit.car->getCarQuadPoints(visit.mapRect, footprintHeightScale))};
    return probe.findsNear() || (!isPlayer && probe.findsFar());
}

} // namespace

HeightPass::HeightPass(RaceWorld& world) : world_(world)
{
    walls_.reserve(segmentsUnderACar);
}

void HeightPass::updateHeight(const CarOnMap& visit, bool& fallsOffMap)
{
    CarNode* car = visit.car;
    if (!car->takesPart(CollisionPass::Height))
        return;
    if (!visit.needsMapChecks) {
        fallsOffMap = false;
        return;
    }
    if (!visit.map->layerForId(TmxLayerId::Height))
        return;

    const bool isPlayer = world_.isPlayer(car);
    CarOnMap onTiles = visit;
    if (isPlayer)
        onTiles.mapRect = cutBelowNearWall(visit);

    const HeightReading reading = readHeightTiles(visit.map, onTiles.mapRect, car->isAir || car->isSlope);
    const unsigned height = reading.height.value_or(noHeight);
    if (reading.tilesAgree || world_.getStageIDInt() != steppedCourse || car->isSlope || car->isFallFromSlope)
        car->blockHeightReal = height;
    if (reading.tilesAgree && !car->isSlope && !car->isFallFromMap)
        updateBlockHeight(onTiles, height);

    if (fallsOffMap) {
        fallsOffMap = world_.isFallFromMapByUpdateHeight(onTiles, static_cast<int>(height)) &&
                      !hasGround(onTiles, isPlayer);
    }
    if (!fallsOffMap)
        car->isNoHeight = false;
}

/// A kart that leans on a block's near wall overlaps the tiles of its top, which must not count.
Rect HeightPass::cutBelowNearWall(const CarOnMap& visit)
{
    const Quad corners = quadOfRect(visit.mapRect);
    walls_.clear();
    collectCollideSegments({visit.map, visit.car, visit.map->tilesUnder(visit.mapRect), corners},
                           world_.getCourseTables().segmentTable(SegmentTableId::Collision), walls_, false);

    Rect heightRect = visit.mapRect;
    for (const SegmentInfo* wall : walls_) {
        if (wall->segmentType != SegmentType::Collision || wall->angle != 0 || !wall->isFlip)
            continue;
        std::optional<float> share = strictCrossing(corners.lowerLeft, corners.upperLeft, wall);
        if (!share)
            share = strictCrossing(corners.lowerRight, corners.upperRight, wall);
        if (share) {
            heightRect.size.height = *share * heightRect.size.height - ys(5);
            break;
        }
    }
    return heightRect;
}

void HeightPass::updateBlockHeight(const CarOnMap& visit, unsigned height)
{
    CarNode* car = visit.car;
    const unsigned before = car->blockHeight;
    if (before <= height || world_.isFallFromBlockByUpdateHeight(visit, static_cast<int>(height)))
        car->onTheBlock(height, nullptr);
    const unsigned after = car->blockHeight;
    // Only the tiles take a kart down onto a lower block, which has no edge to fall from, so one in the air
    // drops there too: it would otherwise come down as high on the screen as the block it left, and so that
    // many steps further back on the lower one. Over a drop to the ground a kart in the air keeps its ground
    // body until the edge of the drop takes it down.
    if (after < before && (!car->isAir || after > 0)) {
        // The drop is counted from where the kart stood, so that it ends on the lower level. Counted from
        // there, it would go as far below that level, and the next frame would lift the kart back onto it.
        car->blockHeight = before;
        car->fallFromBlock(before - after, nullptr);
    }
}

void updateVertexZ(const RaceWorld& world, const CarOnMap& visit)
{
    CarNode* car = visit.car;
    if (!car->takesPart(CollisionPass::Depth) || !visit.needsMapChecks || world.isOutOfRace(car))
        return;
    const auto lift = static_cast<float>(depthPerHeightStep * car->blockHeight);
    car->carShadow->setVertexZ(_getVertexZForPos(visit.map, visit.mapRect) + lift);
}

void collideWithWall(const CarOnMap& visit)
{
    CarNode* car = visit.car;
    if (!car->takesPart(CollisionPass::Walls))
        return;
    for (const CourseMap::Wall& wall : visit.map->getWalls()) {
        if (wall.blockHeight == car->blockHeightReal && wall.area.contains(visit.mapRect.center()))
            car->fallByWall({visit.map->convertToWorldSpace(wall.area.origin), wall.area.size},
                            wall.blockHeight);
    }
}

} // namespace kart
