/*
 * Files lists of segments under the tiles around them, with one grid for each map, so that a
 * search by tile finds what is near. A grid stores each list once and chains links to it for every
 * tile. Links refer to each other by index, so they stay valid when the vectors grow.
 */
#include "race/world/segment_table.h"

#include "race/world/course_map.h"
#include "race/world/tile_helpers.h"

using namespace engine;

namespace kart {
namespace {

Rect registrationRect(const SegmentList& segments, Size tileSize)
{
    Rect box{segments.front()->startPoint, {}};
    for (const SegmentInfo* segment : segments)
        box = box.united({segment->startPoint, {}}).united({segment->endPoint, {}});

    // A level line has no height, so a tile's height stands in: at y 100 with tiles 40 high, the
    // box reaches from 90 to 150.
    const float width = box.size.width == 0 ? tileSize.width : box.size.width;
    const float height = box.size.height == 0 ? tileSize.height : box.size.height;
    return {box.minX(), box.minY() - height / 4, width, height * 1.5F};
}

} // namespace

void SegmentGrid::file(const CourseMap* map, SegmentList segments)
{
    if (segments.empty())
        return;

    TileCoords tiles;
    collectTileCoordsInRect(map, registrationRect(segments, map->getTileSize()), tiles);
    // `keyOf` multiplies by the column count, so this must precede the linking.
    columns_ = map->getColumns();
    lists_.push_back({std::move(segments)});
    for (const TileCoord tile : tiles)
        linkLastListTo(keyOf(tile));
}

void SegmentGrid::makeRoomFor(int key)
{
    if (firstLinks_.empty())
        lowestKey_ = key;
    if (key < lowestKey_) {
        // Filling in front keeps every older key at its place: going from a lowest key of 5 to 3
        // inserts two empty slots.
        firstLinks_.insert(firstLinks_.begin(), lowestKey_ - key, noLink);
        lowestKey_ = key;
    }
    const auto needed = static_cast<std::size_t>(key - lowestKey_) + 1;
    if (needed > firstLinks_.size())
        firstLinks_.resize(needed, noLink);
}

void SegmentGrid::linkLastListTo(int key)
{
    makeRoomFor(key);
    links_.push_back({static_cast<int>(lists_.size()) - 1});

    // Taken only after the `push_back`, which may move the links. Walking to the end of the chain
    // keeps filing order.
    int* end = &firstLinks_[key - lowestKey_];
    while (*end != noLink)
        end = &links_[*end].next;
    *end = static_cast<int>(links_.size()) - 1;
}

void SegmentTable::file(const CourseMap* map, SegmentList segments)
{
    if (map->getIndex() >= grids_.size())
        grids_.resize(map->getIndex() + 1);
    grids_[map->getIndex()].file(map, std::move(segments));
}

const SegmentGrid* SegmentTable::gridOf(const CourseMap* map) const
{
    const std::size_t index = map->getIndex();
    return index < grids_.size() && !grids_[index].empty() ? &grids_[index] : nullptr;
}

SegmentGrid* SegmentTable::gridOf(const CourseMap* map)
{
    const std::size_t index = map->getIndex();
    return index < grids_.size() && !grids_[index].empty() ? &grids_[index] : nullptr;
}

} // namespace kart
