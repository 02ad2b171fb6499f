/*
 * Strews props along the road's edges, one try per slot, from random numbers that depend only on
 * the plan's text. For each side that the statement concerns, scatter picks a column, a distance
 * from the road and a picture, and measures the distance from the foot of the road's edge. A spot
 * without room is dropped and not tried elsewhere, so there may be fewer props than slots.
 */
#include "bake/courses/scatter.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <random>

namespace bake {
namespace {

/// In tiles: the slot that each prop has to itself.
constexpr double defaultSlot = 8;
/// In shares of its slot: where a prop that is not in a row may stand.
constexpr double slotMargin = 0.15;
constexpr double slotPlay = 0.7;

std::mt19937 generatorFor(const MapPlan& plan, const Statement& statement)
{
    // Only the map's name and the statement's words count, so editing another statement does not
    // reshuffle this one.
    const std::string name = fmt::format("{} {}", plan.name(), fmt::join(statement.words, " "));
    std::seed_seq seed(name.begin(), name.end());
    return std::mt19937(seed);
}

double randomShare(std::mt19937& random)
{
    // Gives 0 to 0.999. The standard fixes the numbers of mt19937 but not those of its
    // distributions, so plain arithmetic keeps the result alike on every library.
    return static_cast<double>(random() % 1000) / 1000;
}

/// Whether something scattered there would crowd a prop that was placed by hand.
bool isTakenByProp(const Terrain& terrain, TileStore& store, Point spot)
{
    constexpr double elbowRoom = 1.5;
    for (const Statement& prop : terrain.plan().all("prop")) {
        const double halfWidth = 0.5 * store.artwork(prop.words.front(), prop).width / tileSide;
        for (const Place& place : prop.places(1)) {
            const Point foot = terrain.project(place);
            if (std::abs(foot.x - spot.x) < halfWidth + elbowRoom && std::abs(foot.y - spot.y) < elbowRoom)
                return true;
        }
    }
    return false;
}

/// The road is flat scenery and cannot hide a prop, which would seem to stand on it.
bool isBehindRaisedRoad(const Terrain& terrain, Point spot)
{
    return std::ranges::any_of(terrain.stretches(), [&](const Stretch& stretch) {
        const auto& [along, first, last] = stretch;
        const Point left = terrain.project(along.from, first.lanes.to, first.level());
        const Point right = terrain.project(along.to, last.lanes.to, last.level());
        return last.height > 0 && spot.y < right.y && Span{left.x, right.x}.grown(last.height).holds(spot.x);
    });
}

/// Where the foot of the road's edge crosses a column.
Point edgeAt(const Terrain& terrain, Side side, double column)
{
    Point previous;
    for (const auto& [along, first, last] : terrain.stretches()) {
        for (const Point point : {terrain.project(along.from, first.edge(side), first.base),
                                  terrain.project(along.to, last.edge(side), last.base)}) {
            // Strictly greater, so that two points in the same column, as at a step, are not
            // divided by their distance of 0. Beyond the last point the edge goes on at that
            // point's height.
            if (point.x > column)
                return {column,
                        std::lerp(previous.y, point.y, (column - previous.x) / (point.x - previous.x))};
            previous = point;
        }
    }
    return previous;
}

bool hasRoom(const Terrain& terrain, TileStore& store, const Statement& statement, Side side, Point spot)
{
    return terrain.plan().columnsOf(statement).holds(spot.x) &&
           (statement.has("row") || !isTakenByProp(terrain, store, spot)) &&
           (side == Side::Near || !isBehindRaisedRoad(terrain, spot));
}

} // namespace

std::vector<ScatteredProp> scatter(const Terrain& terrain, TileStore& store, const Statement& statement)
{
    const double every = statement.option("every", defaultSlot);
    // A slot of 0 would keep the loop below from ever ending.
    if (every < 1)
        statement.fail("every= must be at least 1");
    const Span away = statement.span(1);
    const bool isRow = statement.has("row");
    std::mt19937 random = generatorFor(terrain.plan(), statement);
    std::vector<std::string> pictures(statement.words.begin() + 2, statement.words.end());
    if (isRow)
        std::ranges::shuffle(pictures, random);

    std::vector<ScatteredProp> props;
    size_t turn = 0;
    for (const Side side : bothSides) {
        if (!concerns(statement, side))
            continue;
        // A slot counts only if its middle is inside the map: at length 100 and slots of 8 the
        // last begins at 88.
        for (double slot = 0; slot + every / 2 < terrain.plan().length(); slot += every) {
            // All draws for a slot are made before hasRoom is asked. A dropped prop thus leaves
            // the later ones where they were; in a row it still uses up its turn.
            const double column = slot + every * (isRow ? 0.5 : slotMargin + slotPlay * randomShare(random));
            const double distance = std::lerp(away.from, away.to, randomShare(random));
            const std::string& picture = pictures[(isRow ? turn++ : random()) % pictures.size()];
            const Point edge = {column, edgeAt(terrain, side, statement.has("straight") ? 0 : column).y};
            const Point spot = edge.raised(side == Side::Far ? distance : -distance);
            if (hasRoom(terrain, store, statement, side, spot))
                props.push_back({picture, spot});
        }
    }
    return props;
}

} // namespace bake
