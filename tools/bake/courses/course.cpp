/*
 * Turns a plan into a course of baked maps. `joinTerrains` walks the chain and starts each map
 * where the one before it ended, then `standOnFloor` shifts all of them together so that rows
 * count up from 0. Only then is each map built, over the rows that it and its neighbours show,
 * since those rows follow from the final origins. The maps share one tile store, whose tilesets
 * are taken at the end.
 */
#include "bake/courses/course.h"

#include "bake/core/error.h"
#include "bake/courses/map_steps.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <optional>

namespace bake {
namespace {

// All in tiles.
constexpr double defaultWidth = 10;
/// Half the view's height at the widest zoom, and a little for the camera's lag.
constexpr double cameraReach = 13;
constexpr double brakingRoom = 45;
/// Materials are up to this wide, and meet without a seam where a map holds a whole number of them.
constexpr int lengthUnit = 4;

using Terrains = std::vector<std::optional<Terrain>>;

/// A map takes its width, height and row from the one before it in the chain; a map that is used again
/// must find them the same.
Terrains joinTerrains(const Plan& plan)
{
    Terrains terrains(plan.maps.size());
    Section end = {{0, plan.maps[plan.chain.front()].heading.option("width", defaultWidth)}};
    double row = 0;
    std::string previous = "the start";
    for (const size_t index : plan.chain) {
        const MapPlan& map = plan.maps[index];
        // A length of 40 passes; 42 leaves 2 and is refused.
        if (map.length() <= 0 || map.length() % lengthUnit != 0)
            map.heading.fail(fmt::format("a map's length must be a multiple of {}", lengthUnit));
        std::optional<Terrain>& terrain = terrains[index];
        // A map is shaped by its first place in the chain. Later places reuse that terrain, and
        // the check below holds them to it.
        if (!terrain) {
            terrain.emplace(map, map.heading.option("width", end.lanes.length()), end.height);
            terrain->setOriginRow(row);
        }
        const Section& entry = terrain->entry();
        // New maps are checked too, so a map whose entry differs from the arriving road fails even
        // at its first use.
        if (entry.lanes.length() != end.lanes.length() || entry.height != end.height ||
            terrain->originRow() != row) {
            map.heading.fail(
                fmt::format("this map does not meet {}: it begins {:g} wide and {:g} high at row "
                            "{:g}, where the road arrives {:g} wide and {:g} high at row {:g}",
                            previous, entry.lanes.length(), entry.height, terrain->originRow(),
                            end.lanes.length(), end.height, row));
        }
        end = terrain->exit();
        // The next map's origin is the lower edge of this exit: lanes from 3 on a base of 1 put it
        // 4 rows higher.
        row += end.lanes.from + end.base;
        previous = "map " + map.name();
    }
    return terrains;
}

Span rowsInView(const Terrain& terrain)
{
    Span rows = {0, 0};
    for (const Stretch& stretch : terrain.stretches()) {
        for (const Section& road : {stretch.first, stretch.last})
            rows = rows.joined({road.lanes.from + road.base, road.lanes.to + road.level()});
    }
    for (const Feature& block : terrain.blocks())
        rows.to = std::max(rows.to, block.lanes.to + block.road.level() + block.height);
    // Rounds outward to whole rows: a road from 0 to 10.5 at origin 0 gives rows -13 to 24.
    return {std::floor(terrain.originRow() + rows.from - cameraReach),
            std::ceil(terrain.originRow() + rows.to + cameraReach)};
}

/// Raises all maps until the lowest row in view is row 0.
void standOnFloor(Terrains& terrains)
{
    // `rowsInView` returns whole rows, so the shift is whole too and later rounding gives the same
    // rows, only moved. With a lowest row of -17, all origins rise by 17 and the maps still meet.
    // Each terrain is dereferenced, so the chain must have visited every map.
    double lowest = 0;
    for (const std::optional<Terrain>& terrain : terrains)
        lowest = std::min(lowest, rowsInView(*terrain).from);
    for (std::optional<Terrain>& terrain : terrains)
        terrain->setOriginRow(terrain->originRow() - lowest);
}

/// A map is also seen from its neighbours.
Span visibleRows(const Plan& plan, const Terrains& terrains, size_t map)
{
    Span rows = rowsInView(*terrains[map]);
    // A map can stand in several places, so every link is looked at: in the chain 0, 1, 2, 1, 3,
    // map 1 also gets the rows of 0, 2 and 3.
    for (size_t link = 1; link < plan.chain.size(); ++link) {
        const size_t left = plan.chain[link - 1];
        const size_t right = plan.chain[link];
        if (left == map || right == map)
            rows = rows.joined(rowsInView(*terrains[left == map ? right : left]));
    }
    return rows;
}

void checkEnds(const Plan& plan, const Terrains& terrains)
{
    const MapPlan& first = plan.maps[plan.chain.front()];
    if (!first.last("start"))
        first.heading.fail("the first map needs a start line");

    const Terrain& last = *terrains[plan.chain.back()];
    const Statement* goal = last.plan().last("goal");
    if (!goal)
        last.plan().heading.fail("the last map needs a goal line");
    // Measured from the goal to the road's end at the lower edge of the exit: a goal at 160 on a
    // road that ends at 200 leaves 40 tiles, too few for 45.
    if (last.xAtColumn(last.plan().length(), last.exit().lanes.from) - goal->number(0) < brakingRoom)
        goal->fail(fmt::format("the karts need {:g} tiles of road after the goal to stop", brakingRoom));
}

BakedMap buildMap(const Terrain& terrain, Span rows, TileStore& store)
{
    // Rows count from 0 by now, so the top of the visible range serves as the map's height.
    TiledMap map = {terrain.plan().length(), static_cast<int>(rows.to)};
    paintLayers(terrain, rows, store, map);
    addHeightLayers(terrain, rows, store, map);
    addRails(terrain, map);
    // `rowsInView` reaches cameraReach beyond the road. Taking this much back leaves railMargin,
    // plus rounding, around the map's own road without its neighbours' rows.
    const double halfAView = cameraReach - railMargin;
    addFences(rowsInView(terrain).grown(-halfAView), rows, map);
    addSegments(terrain, map);
    addRoutes(terrain, map);
    addPlacements(terrain, store, map);
    return {terrain.plan().name(), std::move(map), rows};
}

} // namespace

Course buildCourse(const Plan& plan, const PictureShelf& pictures)
{
    Terrains terrains = joinTerrains(plan);
    standOnFloor(terrains);

    Course course = {plan.prefix, {}, plan.chain, {}, {}};
    TileStore store(plan.prefix, pictures, plan.pictures);
    std::string faults;
    for (size_t index = 0; index < terrains.size(); ++index) {
        // A broken map does not stop the others, so one run reports the faults of all maps. A
        // message that several maps share is listed once.
        try {
            course.maps.push_back(buildMap(*terrains[index], visibleRows(plan, terrains, index), store));
        } catch (const Error& fault) {
            if (faults.find(fault.what()) == std::string::npos)
                faults += fmt::format("\n{}", fault.what());
        }
    }
    // Throwing here keeps a course with skipped maps from getting out, as the chain's indexes
    // count on every map being there.
    if (!faults.empty())
        throw Error(plan.maps.front().heading.file, "some maps cannot be built" + faults);
    checkEnds(plan, terrains);

    const Terrain& first = *terrains[plan.chain.front()];
    // The backdrop's height is given relative to the first map, so it must be added to the origin
    // that `standOnFloor` settled.
    if (const Statement* backdrop = first.plan().last("backdrop")) {
        course.backdrop = {store.artwork(backdrop->words[0], *backdrop).image,
                           first.originRow() + backdrop->number(1), backdrop->has("repeat")};
    }
    // Comes last because the maps and the backdrop still ask the store for artwork.
    course.tilesets = store.finish();
    return course;
}

} // namespace bake
