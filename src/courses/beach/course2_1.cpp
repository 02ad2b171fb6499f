/*
 * Builds the beach course from its map list and answers the race's hooks for it. Segments take one
 * path: a group's name picks the table and the kind of its segments, the collect hook adds those
 * of both tables to the found list, and the collide hook acts on one by its kind. Tile hits go
 * through collideWithOtherAnyObjects instead, which tries the sea and then the palm.
 */
#include "courses/beach/course2_1.h"

#include "courses/beach/beach_tiles.h"
#include "courses/common/background_sprite.h"
#include "engine/render/texture_cache.h"
#include "race/karts/car_node.h"
#include "race/passes/car_on_map.h"
#include "race/world/course_map.h"
#include "race/world/tile_helpers.h"

using namespace engine;

namespace kart {

Course2_1::Course2_1() : palmTexture_(TextureCache::get().load("palm.png", PixelFormat::Rgba4444)) {}

void Course2_1::onExit()
{
    GameScene::onExit();
    surfboardTable_.clear();
    bridgeTable_.clear();
    palmTexture_ = nullptr;
}

MapNames Course2_1::getMapAry() const
{
    // A map may stand in the list more than once: the run 2_1_2, 2_1_3, 2_1_3_1 comes twice in a
    // row.
    return {"2_1_start.tmx", "2_1_1.tmx",   "2_1_2.tmx",  "2_1_3.tmx",  "2_1_3_1.tmx", "2_1_2.tmx",
            "2_1_3.tmx",     "2_1_3_1.tmx", "2_1_4.tmx",  "2_1_5.tmx",  "2_1_6.tmx",   "2_1_6.tmx",
            "2_1_7.tmx",     "2_1_8.tmx",   "2_1_8.tmx",  "2_1_7.tmx",  "2_1_9.tmx",   "2_1_10.tmx",
            "2_1_11.tmx",    "2_1_12.tmx",  "2_1_13.tmx", "2_1_14.tmx", "2_1_goal.tmx"};
}

void Course2_1::preSetupMaps(const MapNames& /*names*/)
{
    BackgroundSprite::addTo(*getScalableNode(), "sand.png", TextureWrap::Repeat)->tile(1000, 100);
}

TmxLayerId Course2_1::getTmxLayerIdForName(std::string_view layerName) const
{
    if (layerName == "palm")
        return palmLayerId;
    // Three spellings lead to one id, and the comparison heeds upper and lower case. A name that
    // matches none gives None.
    if (layerName == "surfboard" || layerName == "board" || layerName == "surfBoard")
        return surfboardLayerId;
    return TmxLayerId::None;
}

SegmentTable* Course2_1::getParentDicForGroupName(std::string_view groupName)
{
    // The surfboards are asked first here and in onSettingSegmentType. Keep both orders alike, or
    // a group whose name holds both tags would go into one table with the kind of the other.
    SegmentTable* table = surfboardTable_.tableFor(groupName);
    return table ? table : bridgeTable_.tableFor(groupName);
}

bool Course2_1::onSettingSegmentType(std::string_view groupName, SegmentInfo* segment)
{
    return surfboardTable_.claim(groupName, segment) || bridgeTable_.claim(groupName, segment);
}

void Course2_1::onCollectCollideSegments(const SegmentQuery& query, FoundSegments& found)
{
    surfboardTable_.collect(query, found);
    bridgeTable_.collect(query, found);
}

bool Course2_1::onCollideWithAnySegment(const CarOnMap& visit, SegmentInfo* segment, FoundSegments& handled)
{
    if (surfboardTable_.take(segment, handled)) {
        collideWithSurfboardLine(visit, segment, getObstacleAndItemsBatch());
        return true;
    }
    if (!bridgeTable_.take(segment, handled))
        return false;
    // A car in the air is not shaken, but the bridge segment is already in `handled` and still
    // counts as dealt with.
    if (!visit.car->isAir)
        visit.car->tremble();
    return true;
}

bool Course2_1::collideWithOtherAnyObjects(const CarOnMap& visit, const Rect& rect, TileCoord tile)
{
    // The sea has no part in the answer: a car in the water still reports a hit only if it meets a
    // palm.
    collideWithSea(visit, tile);
    return collideWithPalm(visit, rect, tile);
}

/// The tiles of the shore are only partly sea, and count as dry.
void Course2_1::collideWithSea(const CarOnMap& visit, TileCoord tile)
{
    const TileLayer* sea = visit.map->layerForId(TmxLayerId::Water);
    if (!visit.car->isAir && compareTileProperty(visit.map, sea, tile, "overall", "true"))
        water(visit.car);
}

} // namespace kart
