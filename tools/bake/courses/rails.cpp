#include "bake/courses/map_steps.h"

#include <algorithm>

namespace bake {
namespace {

/// No jump clears a rail.
constexpr const char* railHeight = "99";

// In tiles. Catchers lie less than a kart's width apart, so that each hands it on to the next.
constexpr double catcherSpacing = 0.9;
constexpr double catcherLength = 10;
constexpr double kartLength = 4;

/// A wreck meets no walls, so a magnet or a raised road can leave it some lanes behind a fence's first line.
constexpr int fenceLines = 4;

struct Rail {
    Point from;
    Point to;

    double gradient() const { return (to.y - from.y) / (to.x - from.x); }
};

/// A block that stands against a rail lifts it, since a kart on top is that much higher on the map.
double railLift(const Terrain& terrain, Side side, double x)
{
    for (const Feature& block : terrain.blocks()) {
        if (block.along.holds(x) && block.touches(side))
            return block.height;
    }
    return 0;
}

/// Pieces in one line are joined: a kart that touched two would be pushed twice.
std::vector<Rail> railsOf(const Terrain& terrain, Side side)
{
    std::vector<Rail> rails;
    const auto add = [&](Rail rail) {
        if (!rails.empty() && rails.back().to == rail.from && rails.back().gradient() == rail.gradient())
            rails.back().to = rail.to;
        else if (rail.from != rail.to)
            rails.push_back(rail);
    };
    for (const Stretch& stretch : terrain.stretches()) {
        const auto& [along, first, last] = stretch;
        if (stretch.isRamp() || !terrain.hasRail(side, along.middle()))
            continue;
        const double level = first.level() + railLift(terrain, side, along.middle());
        const Point from = terrain.project(along.from, first.edge(side), level);
        add({terrain.project(along.from, terrain.sectionBefore(along.from).edge(side), level), from});
        add({from, terrain.project(along.to, last.edge(side), level)});
    }
    return rails;
}

/// On a ramp no wall holds a kart, and off a ledge it may fall late, so it can come out behind the rail.
/// A wall pushes only one way: some more of them, side by side behind the rail, bring it back in.
void addCatchers(const Terrain& terrain, Side side, const Stretch& previous, std::vector<Rail>& rails)
{
    const double x = previous.along.to;
    const Section road = terrain.sectionAt(x);
    const double fall =
        previous.last.level() + railLift(terrain, side, previous.along.middle()) - road.level();
    if (!previous.isRamp() && fall <= 0)
        return;

    const auto runsOn = [&](double to) {
        const Section there = terrain.sectionBefore(to);
        return there.edge(side) == road.edge(side) && there.level() == road.level() &&
               terrain.hasRail(side, to - 0.5) && railLift(terrain, side, to - 0.5) == 0;
    };
    // Behind the far rail lies the ledge itself, on which a kart is to be left alone.
    const bool isBehindLedge = side == Side::Far && fall > 0;
    const double from = isBehindLedge ? x + fall + kartLength : x;
    double to = x;
    while (to < from + catcherLength && runsOn(to + 1))
        ++to;

    const double reach = railMargin + (isBehindLedge ? fall : 0);
    for (double away = catcherSpacing; away < reach && from < to; away += catcherSpacing) {
        const double lane = road.edge(side) + (side == Side::Far ? away : -away);
        rails.push_back({terrain.project(from, lane, road.level()), terrain.project(to, lane, road.level())});
    }
}

void addRail(Rail rail, Side side, TiledMap& map)
{
    const double gradient = rail.gradient();
    rail.from.x = std::max(rail.from.x, 0.0);
    rail.to.x = std::min<double>(rail.to.x, map.columns);
    if (rail.from.x >= rail.to.x)
        return;
    // A flipped wall pushes down or left. Brushing along the far rail is not to throw a kart back, and
    // the bounce off a rising near rail would throw it into the corner that it is trying to leave.
    const bool isFlipped = side == Side::Near ? gradient > 0 : gradient <= 0;
    const char* flippedGroup = gradient >= 0 ? "collision_flip_no_bounce" : "collision_flip";
    map.addPolyline(isFlipped ? flippedGroup : "collision", {rail.from, rail.to}, {{"h", railHeight}});
}

} // namespace

void addRails(const Terrain& terrain, TiledMap& map)
{
    for (const Side side : bothSides) {
        std::vector<Rail> rails;
        for (const Stretch& stretch : terrain.stretches())
            addCatchers(terrain, side, stretch, rails);
        std::ranges::copy(railsOf(terrain, side), std::back_inserter(rails));
        for (const Rail& rail : rails)
            addRail(rail, side, map);
    }
}

void addFences(Span allowed, Span rows, TiledMap& map)
{
    for (const Side side : bothSides) {
        const double fence = side == Side::Near ? allowed.from : allowed.to;
        const double spacing = side == Side::Near ? -catcherSpacing : catcherSpacing;
        for (int line = 0; rows.holds(fence + line * spacing); ++line) {
            const double row = fence + line * spacing;
            addRail({{0, row}, {line < fenceLines ? map.columns : catcherLength, row}}, side, map);
        }
    }
}

} // namespace bake
