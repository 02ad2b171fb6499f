#pragma once

#include "race/world/segment_info.h"
#include "race/world/tile_coord.h"

#include <vector>

namespace kart {

/// The segments of one map, filed under the tiles near them, so that a car tests only its neighbourhood.
class SegmentGrid {
public:
    /// Files the list under every tile of its bounding box, which is stretched to 1.5 times its height.
    void file(const CourseMap* map, SegmentList segments);
    bool empty() const { return lists_.empty(); }

    /// Calls `visit` once for each list filed under any of the tiles: by tile, then in filing order. Each
    /// search marks the lists that it has visited, so `visit` must not start another on this grid.
    template <class Visitor>
    void forEachListOn(const TileCoords& tiles, Visitor visit)
    {
        ++search_;
        for (const TileCoord tile : tiles) {
            for (int link = firstLinkOf(keyOf(tile)); link != noLink; link = links_[link].next) {
                FiledList& list = lists_[links_[link].list];
                if (std::exchange(list.lastSearch, search_) != search_)
                    visit(list.segments);
            }
        }
    }

    template <class Visitor>
    void forEachList(Visitor visit) const
    {
        for (const FiledList& list : lists_)
            visit(list.segments);
    }

private:
    static constexpr int noLink = -1;

    struct FiledList {
        SegmentList segments;
        /// The number of the last search that visited it.
        unsigned lastSearch = 0;
    };

    /// One list under one tile, and the next under the same tile.
    struct Link {
        int list = 0;
        int next = noLink;
    };

    int keyOf(TileCoord tile) const { return tile.x + tile.y * columns_; }
    int firstLinkOf(int key) const
    {
        const auto index = static_cast<std::size_t>(key - lowestKey_);
        return index < firstLinks_.size() ? firstLinks_[index] : noLink;
    }
    void makeRoomFor(int key);
    void linkLastListTo(int key);

    int columns_ = 0;
    /// Segments along a map's edge are also filed under tiles outside it, so keys may be negative.
    int lowestKey_ = 0;
    std::vector<int> firstLinks_;
    std::vector<Link> links_;
    std::vector<FiledList> lists_;
    /// The number of the last search.
    unsigned search_ = 0;
};

/// Segments of one purpose along a whole chain of maps. The race has one for each standard kind, and a
/// course may keep its own.
class SegmentTable {
public:
    void file(const CourseMap* map, SegmentList segments);
    /// Null when nothing is filed for the map.
    const SegmentGrid* gridOf(const CourseMap* map) const;
    /// The same, for a search.
    SegmentGrid* gridOf(const CourseMap* map);
    void clear() { grids_.clear(); }

private:
    /// By the map's place in the chain.
    std::vector<SegmentGrid> grids_;
};

} // namespace kart
