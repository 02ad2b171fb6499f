#include "bake/courses/map_steps.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace bake {
namespace {

/// Lines that span the road reach this many lanes beyond it, for a kart that hangs over the edge.
constexpr double overhang = 2;

/// A kart's footprint is about three tiles long and one lane wide.
constexpr double surfaceLineSpacing = 2;
constexpr double surfaceInset = 1.5;
constexpr double surfaceSideInset = 0.3;

Properties withHeight(double height)
{
    return {{"h", fmt::format("{:g}", height)}};
}

/// The face that a kart meets, and above it the edge that it lands behind.
void addRiser(const Polyline& foot, double roadHeight, int steps, TiledMap& map)
{
    Properties properties = withHeight(roadHeight + steps);
    map.addPolyline("collision_flip", foot, properties);
    properties["b"] = fmt::format("{:g}", roadHeight);
    // Off the screen a kart never mounts by the same edge twice running. With a second one, a rival
    // that is knocked back down is not shut out for good.
    for (int copy = 0; copy < 2; ++copy)
        map.addPolyline("fall_flip", {foot[0].raised(steps), foot[1].raised(steps)}, properties);
}

/// A wall at the foot, and above it the edge that a kart falls from. That edge names the steps fallen.
void addLedge(const Polyline& foot, double roadHeight, int steps, const std::string& suffix, TiledMap& map)
{
    map.addPolyline("collision" + suffix, foot, withHeight(roadHeight + steps));
    map.addPolyline("fall" + suffix, {foot[0].raised(steps), foot[1].raised(steps)}, withHeight(steps));
}

void addBlock(const Terrain& terrain, const Feature& block, TiledMap& map)
{
    const auto isAtRail = [&](Side side) {
        return block.touches(side) && terrain.hasRail(side, block.along.middle());
    };
    const Polyline foot = terrain.corners(block, block.road.level());
    addRiser({foot[3], foot[0]}, block.road.height, block.height, map);
    addLedge({foot[2], foot[1]}, block.road.height, block.height, "", map);
    if (!isAtRail(Side::Near))
        addLedge({foot[0], foot[1]}, block.road.height, block.height, "_flip", map);
    if (!isAtRail(Side::Far))
        addLedge({foot[3], foot[2]}, block.road.height, block.height, "", map);
}

void addStepsAndDrops(const Terrain& terrain, TiledMap& map)
{
    for (const Stretch& stretch : terrain.stretches()) {
        const double x = stretch.along.from;
        const Section before = terrain.sectionBefore(x);
        const Section& after = stretch.first;
        const int rise = static_cast<int>(std::lround(after.height - before.height));
        const Span lanes = after.lanes.grown(overhang);
        if (rise > 0) {
            addRiser(lineAcross(terrain, x, lanes, before.level()), before.height, rise, map);
        } else if (rise < 0 && after.height > 0) {
            // The height tiles take a kart down onto a road that still stands raised. An edge would take
            // it down as many steps again, and would also drop a kart already on the lower road, which
            // passes under it on the screen.
            map.addPolyline("collision", lineAcross(terrain, x, lanes, after.level()),
                            withHeight(before.height));
        } else if (rise < 0) {
            addLedge(lineAcross(terrain, x, lanes, after.level()), after.height, -rise, "", map);
        }
    }
}

/// A kart climbs at 45 degrees while it touches a ramp's lines, and takes on each line's height.
void addRamp(const Terrain& terrain, const Stretch& ramp, TiledMap& map)
{
    // In tiles along the road. The lines keep half a kart from the ramp's ends, so that the kart's
    // middle climbs exactly the ramp. A kart tilts, and its footprint shrinks, at the first line above
    // height 0: that one must wait until the smaller footprint also reaches the line before.
    constexpr double halfKart = 0.8;
    constexpr double secondLine = 0.625;
    constexpr double spacing = 0.5;

    const double last = std::max(ramp.along.length() - halfKart, halfKart + secondLine);
    const auto addLine = [&](double run, double height) {
        const Span lanes = ramp.first.lanes.grown(overhang);
        map.addPolyline("slope", lineAcross(terrain, ramp.along.from + run, lanes, ramp.first.level() + run),
                        withHeight(height));
    };
    addLine(halfKart, ramp.first.height);
    const int gaps = static_cast<int>((last - halfKart - secondLine) / spacing);
    for (int gap = 0; gap < gaps; ++gap)
        addLine(std::lerp(halfKart + secondLine, last, 1.0 * gap / gaps), std::max(ramp.last.height, 1.0));
    addLine(last, ramp.last.height);
}

/// The game lifts a kart whose nose meets a line with a higher number than the one that it is on.
void addStairs(const Terrain& terrain, const Statement& stairs, TiledMap& map)
{
    // In tiles past the riser, so that the kart is lifted when its wheels are there.
    constexpr double noseLength = 1;

    std::vector<double> risers = risersOf(stairs);
    risers.insert(risers.begin(), stairs.number(0) - treadLength);
    for (size_t number = 0; number < risers.size(); ++number) {
        const Section below = terrain.sectionBefore(risers[number]);
        map.addPolyline(
            "step",
            lineAcross(terrain, risers[number] + noseLength, below.lanes.grown(overhang), below.level()),
            {{"step", std::to_string(number)}});
    }
}

void addSurface(const Terrain& terrain, const Statement& surface, TiledMap& map)
{
    const Area area = terrain.areaOf(surface, 1);
    const double level = terrain.levelAt(area.along.middle(), area.lanes.middle());
    const Span along = area.along.grown(-std::min(surfaceInset, area.along.length() / 2));
    const Span lanes = area.lanes.grown(-std::min(surfaceSideInset, area.lanes.length() / 4));
    const int gaps = static_cast<int>(std::ceil(along.length() / surfaceLineSpacing));
    for (int gap = 0; gap <= gaps; ++gap) {
        const double x = along.from + along.length() * gap / std::max(gaps, 1);
        const Polyline line = lineAcross(terrain, x, lanes, level);
        if (line[0].x < line[1].x)
            map.addPolyline(surface.words.front(), line, surface.properties);
    }
}

void addLinesAcross(const Terrain& terrain, TiledMap& map)
{
    for (const Statement& across : terrain.plan().all("across")) {
        const double x = across.number(1);
        const Span lanes = terrain.lanesOf(across, 2, x);
        terrain.requireInMap(across, {{x, x}, lanes});
        map.addPolyline(across.words.front(),
                        lineAcross(terrain, x, lanes, terrain.levelAt(x, lanes.middle())), across.properties);
    }
    for (const Statement& goal : terrain.plan().all("goal")) {
        const Section road = terrain.sectionAt(goal.number(0));
        terrain.requireInMap(goal, {{goal.number(0), goal.number(0)}, road.lanes});
        const Polyline line = lineAcross(terrain, goal.number(0), road.lanes.grown(overhang), road.level());
        // A kart that has fallen drives on over nothing for a while, and must not get round the goal.
        // The true line comes last, since the game measures the course by the last one.
        map.addPolyline("goal", {{line.back().x, 0}, {line.back().x, 1.0 * map.rows}});
        map.addPolyline("goal", line);
    }
}

} // namespace

Polyline lineAcross(const Terrain& terrain, double x, Span lanes, double level)
{
    const double column = terrain.project(x, 0, level).x;
    return {terrain.project(x, std::min(lanes.to, column), level),
            terrain.project(x, std::max(lanes.from, column - terrain.plan().length()), level)};
}

void addSegments(const Terrain& terrain, TiledMap& map)
{
    for (const Feature& block : terrain.blocks())
        addBlock(terrain, block, map);
    addStepsAndDrops(terrain, map);
    for (const Stretch& stretch : terrain.stretches()) {
        if (stretch.isRamp())
            addRamp(terrain, stretch, map);
    }
    for (const Statement& stairs : terrain.plan().all("stairs"))
        addStairs(terrain, stairs, map);
    for (const Statement& surface : terrain.plan().all("surface"))
        addSurface(terrain, surface, map);
    addLinesAcross(terrain, map);
}

} // namespace bake
