/*
 * Reads the object groups of the whole chain once, in the constructor, and keeps what the race
 * looks up later: segment tables, routes, the goal segment and texture counts. The course comes
 * before the standard rules: it can take a group over, or name the table that the group's segments
 * go to. Route points are gathered map by map and sorted only at the end, because one route can
 * run through several maps.
 */
#include "race/world/course_tables.h"

#include "engine/render/texture_cache.h"
#include "engine/tilemap/tile_layer.h"
#include "race/world/map_chain.h"
#include "race/world/map_objects.h"
#include "race/world/segment_builder.h"
#include "race/world/tile_helpers.h"

using namespace engine;

namespace kart {
namespace {

/// The first tag that a group's name contains decides. This is not quite the order that decides a
/// segment's kind: "needle" comes before "slope" here, and "action" before "bridge".
constexpr struct {
    // A tag that lies inside another must come later: `no_fall_left` also contains `fall`, and
    // would land in `Fall` if that entry stood first.
    std::string_view tag;
    SegmentTableId table;
} tablesByGroupTag[] = {
    {"collision", SegmentTableId::Collision},
    {"no_fall", SegmentTableId::NoFall},
    {"update_height", SegmentTableId::UpdateHeight},
    {"dead_fall", SegmentTableId::DeadFall},
    {"fall", SegmentTableId::Fall},
    {"goal", SegmentTableId::Goal},
    {"water", SegmentTableId::Water},
    {"aura", SegmentTableId::Aura},
    {"coaltar", SegmentTableId::Coaltar},
    {"speed", SegmentTableId::Speed},
    {"needle", SegmentTableId::Needle},
    {"slope", SegmentTableId::Slope},
    {"action", SegmentTableId::Action},
    {"bridge", SegmentTableId::Bridge},
};

// Each filled tile gives a point at its cell's origin, with no map object behind it.
void addPointsOfLayer(CourseMap* map, const TileLayer* layer, Route& route)
{
    for (int column = 0; column < map->getColumns(); ++column) {
        for (int row = 0; row < map->getRows(); ++row) {
            if (layer->getGid(column, row) != 0)
                route.emplace_back(createNaviPoint(map->getGrid().cellOrigin(column, row), map, nullptr));
        }
    }
}

} // namespace

CourseTables::CourseTables(CourseHooks& course, const MapChain& chain)
{
    for (CourseMap* map : chain.getTiledMapAry()) {
        for (ObjectGroup* group : map->getObjectGroups()) {
            countTextureUse(map, group);
            readGroup(course, map, group);
        }
        getNaviPoint(map);
    }
    for (Route& points : naviPointTable_)
        sortNaviPoint(points);
}

std::size_t CourseTables::getCapacityForTexture(const Texture* texture) const
{
    constexpr std::size_t spritesPerObject = 3;
    // A texture shown by 4 objects gives 12; a null texture, or one that was not counted, gives 0.
    const auto count = texture ? textureUseCount_.find(texture->getId()) : textureUseCount_.end();
    return count != textureUseCount_.end() ? spritesPerObject * count->second : 0;
}

void CourseTables::countTextureUse(const CourseMap* map, const ObjectGroup* group)
{
    for (const MapObject* object : group->objects) {
        const Gid gid = asUnsigned(object->get("gid"));
        const Tileset* tileset =
            gid != 0 ? searchTilesetForGIDFromArray(gid, map->getInfo()->tilesets, "navi") : nullptr;
        if (!tileset)
            continue;
        if (const Texture* texture = TextureCache::get().load(tileset->image))
            ++textureUseCount_[texture->getId()];
    }
}

void CourseTables::readGroup(CourseHooks& course, CourseMap* map, ObjectGroup* group)
{
    // The course's own groups, and the things on it, which the race makes at every reset.
    if (course.setupAnObjectGroup(map, group) || nameContains(group->name, "object"))
        return;

    // The course's table wins; the tags are tried only when it names none, and a group without
    // either is left out.
    SegmentTable* table = course.getParentDicForGroupName(group->name);
    if (!table)
        table = standardTableFor(group->name);
    if (!table)
        return;

    for (MapObject* object : group->objects) {
        course.preSetupOneObjectInObjectGroup(map, group, object);
        SegmentList segments = createPolylineSegments(course, group, object, map);
        // Taken before the move below gives the list away. A later goal object with segments
        // overwrites it, so the last one read stays.
        if (table == &segmentTable(SegmentTableId::Goal) && !segments.empty())
            goalSegment_ = segments.back();
        table->file(map, std::move(segments));
        // Called once the segments are filed, also for an object that gave none.
        course.postSetupOneObjectInObjectGroup(map, group, object);
    }
}

SegmentTable* CourseTables::standardTableFor(std::string_view groupName)
{
    for (const auto& entry : tablesByGroupTag) {
        if (nameContains(groupName, entry.tag))
            return &segmentTables_[static_cast<std::size_t>(entry.table)];
    }
    return nullptr;
}

void CourseTables::getNaviPoint(CourseMap* map)
{
    for (std::size_t number = 0; number < routeCount; ++number) {
        Route& points = naviPointTable_[number];
        // An object group takes precedence over a tile layer of the same name, which is then not
        // read. A map with neither adds nothing to the route.
        if (const ObjectGroup* group = map->getObjectGroup(routeNames[number])) {
            for (const MapObject* object : group->objects)
                points.emplace_back(createNaviPoint(objectPosition(object), map, object));
        } else if (const TileLayer* layer = map->getLayer(routeNames[number])) {
            addPointsOfLayer(map, layer, points);
        }
    }
}

} // namespace kart
