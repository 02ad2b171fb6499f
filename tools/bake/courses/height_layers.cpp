#include "bake/courses/map_steps.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace bake {
namespace {

/// For this many tiles after a drop, the ground behind the far rail reaches as far back as the road did.
constexpr double dropAftermath = 24;

/// All that the middle of one tile shows. In the oblique view a top hides the ground behind it, and a
/// kart may be on either.
struct Sighting {
    std::vector<int> floors;
    std::optional<int> behindRail;
    /// The height of a top whose upright face is seen here.
    std::optional<int> face;
    bool isTallTop = false;
};

/// The place that a spot of the map shows if the ground there has that level.
Place placeSeen(const Terrain& terrain, Point spot, double level)
{
    const double lane = spot.y - terrain.originRow() - level;
    return {terrain.xAtColumn(spot.x, lane), lane};
}

/// By how much the road has come down just before x.
double recentFall(const Terrain& terrain, double x)
{
    double highest = 0;
    for (const Stretch& stretch : terrain.stretches()) {
        if (Span{x - dropAftermath, x + 1}.holds(stretch.along.to))
            highest = std::max(highest, stretch.last.height);
    }
    return std::max(highest - terrain.sectionAt(x).height, 0.0);
}

void lookAtRoad(const Terrain& terrain, const Stretch& stretch, Point spot, Sighting& sighting)
{
    Place place = placeSeen(terrain, spot, stretch.first.level());
    if (stretch.isRamp()) {
        const double run = (place.x - stretch.along.from) / 2;
        place = placeSeen(terrain, spot, stretch.first.level() + run);
    }
    const bool isStep = terrain.sectionBefore(stretch.along.from).height < stretch.first.height;
    if (isStep && place.x + 1 == stretch.along.from && stretch.first.lanes.holds(place.lane + 1))
        sighting.face = static_cast<int>(stretch.first.height);
    if (!stretch.along.holds(place.x))
        return;

    const Section road = terrain.sectionAt(place.x);
    const Span ground = road.lanes.grown(railMargin);
    if (place.lane < ground.from || place.lane >= ground.to + recentFall(terrain, place.x))
        return;
    const double lane = std::clamp(place.lane, road.lanes.from, road.lanes.to - 0.01);
    const auto isHere = [&](const Feature& pit) { return pit.holds(place.x, lane); };
    if (std::ranges::any_of(terrain.pits(), isHere) || terrain.blockAt(place.x, place.lane))
        return;

    const Section& nearerEnd = place.x < stretch.along.middle() ? stretch.first : stretch.last;
    const int height = static_cast<int>(std::lround(nearerEnd.height));
    if (road.lanes.holds(place.lane))
        sighting.floors.push_back(height);
    else if (terrain.hasRail(place.lane < lane ? Side::Near : Side::Far, place.x))
        sighting.behindRail = height;
}

void lookAtBlock(const Terrain& terrain, const Feature& block, Point spot, Sighting& sighting)
{
    const int top = static_cast<int>(block.road.height) + block.height;
    for (int step = 0; step <= block.height; ++step) {
        const Place place = placeSeen(terrain, spot, block.road.level() + step);
        const bool isTop = step == block.height;
        const bool isBehindRail = block.touches(Side::Far) && terrain.hasRail(Side::Far, place.x) &&
                                  block.holds(place.x, place.lane - 1);
        if (isTop && block.holds(place.x, place.lane)) {
            sighting.floors.push_back(top);
            sighting.isTallTop = block.height > 1;
        } else if (isTop && isBehindRail) {
            sighting.behindRail = top;
        } else if (block.holds(place.x, place.lane)) {
            sighting.face = top;
        }
    }
}

/// A kart takes the height of the tiles under it only when they all agree. Where two floors overlap by
/// more than a kart's width, a chequer of both heights therefore leaves it on the one that it is on.
int floorHeight(const std::vector<int>& floors, int column, int row)
{
    const auto [lowest, highest] = std::ranges::minmax(floors);
    return highest - lowest > 1 && (column + row) % 2 == 0 ? lowest : highest;
}

} // namespace

void addHeightLayers(const Terrain& terrain, Span rows, TileStore& store, TiledMap& map)
{
    for (auto row = static_cast<int>(rows.from); row < rows.to; ++row) {
        for (int column = 0; column < map.columns; ++column) {
            const Point middle = {column + 0.5, row + 0.5};
            Sighting sighting;
            for (const Stretch& stretch : terrain.stretches())
                lookAtRoad(terrain, stretch, middle, sighting);
            for (const Feature& block : terrain.blocks())
                lookAtBlock(terrain, block, middle, sighting);

            const auto put = [&](const char* layer, int height) {
                map.layer(layer).rows[row][column] = store.heightTile(height);
            };
            if (!sighting.floors.empty())
                put("height", floorHeight(sighting.floors, column, row));
            else if (sighting.face)
                put("height_optional", *sighting.face);
            else if (sighting.behindRail)
                put("height", *sighting.behindRail);
            if (sighting.isTallTop)
                put("vertexZ", 0);
        }
    }
}

} // namespace bake
