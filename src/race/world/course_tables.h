#pragma once

#include "race/world/navi_point.h"
#include "race/world/segment_table.h"

#include <array>
#include <map>

namespace engine {
class Texture;
}

namespace kart {

class CourseHooks;
class MapChain;

/// The standard tables of segments. All the rivals' marks share `Action`.
enum class SegmentTableId {
    Collision,
    NoFall,
    UpdateHeight,
    DeadFall,
    Fall,
    Goal,
    Water,
    Aura,
    Coaltar,
    Speed,
    Needle,
    Slope,
    Action,
    Bridge,
    Count,
};

/// What the object groups of a chain say: its segments, its routes and the pictures that it needs.
class CourseTables {
public:
    static constexpr std::size_t routeCount = routeNames.size();

    /// Reads the chain's object groups, and leaves its maps as they are.
    CourseTables(CourseHooks& course, const MapChain& chain);

    const SegmentTable& segmentTable(SegmentTableId id) const
    {
        return segmentTables_[static_cast<std::size_t>(id)];
    }
    SegmentTable& segmentTable(SegmentTableId id) { return segmentTables_[static_cast<std::size_t>(id)]; }
    /// The last segment of the goal table, or null.
    const SegmentInfo* getGoalSegment() const { return goalSegment_; }
    /// The points of "navi0", "navi1" or "navi2" in driving order; empty when the maps have none.
    const Route& route(std::size_t number) const { return naviPointTable_[number]; }
    /// Room for three sprites for each map object that shows the texture.
    std::size_t getCapacityForTexture(const engine::Texture* texture) const;

private:
    void countTextureUse(const CourseMap* map, const engine::ObjectGroup* group);
    void readGroup(CourseHooks& course, CourseMap* map, engine::ObjectGroup* group);
    SegmentTable* standardTableFor(std::string_view groupName);
    void getNaviPoint(CourseMap* map);

    std::array<SegmentTable, static_cast<std::size_t>(SegmentTableId::Count)> segmentTables_;
    const SegmentInfo* goalSegment_ = nullptr;
    std::array<Route, routeCount> naviPointTable_;
    /// By the texture's id.
    std::map<unsigned, std::size_t> textureUseCount_;
};

} // namespace kart
