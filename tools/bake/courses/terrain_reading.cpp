/*
 * Reads the plan's statements into the tracks and features of a Terrain, and fails the statement
 * that asks for something the road cannot have. Edges are read first, since the level readers look
 * up the road's lanes to check that a change stays inside the map. Blocks and pits come last,
 * because they are measured against both. Each change is appended to its track, and the next one
 * is judged by where that track then ends.
 */
#include "bake/courses/terrain.h"

#include <cmath>
#include <fmt/format.h>

namespace bake {
namespace {

/// An edge that rises one lane in two tiles shows at 45 degrees, the only slant at which a wall pushes.
constexpr double tilesPerRisingLane = 2;
// In lanes, and compared with where both edges stand after each statement.
constexpr double narrowestRoad = 2;
/// A kart is longer than a ramp of one step, and would never be wholly on it.
constexpr int lowestRamp = 2;

/// Meeting at a corner counts too.
bool areTouching(const Area& one, const Area& other)
{
    const auto meet = [](Span a, Span b) { return a.from <= b.to && b.from <= a.to; };
    return meet(one.along, other.along) && meet(one.lanes, other.lanes);
}

} // namespace

Span Terrain::lanesOf(const Statement& statement, size_t word, double x) const
{
    return word < statement.words.size() ? statement.span(word) : sectionAt(x).lanes;
}

// If the lanes are left out, they are the road's where the area begins, just after any jump there.
Area Terrain::areaOf(const Statement& statement, size_t firstWord) const
{
    const Span along = statement.span(firstWord);
    return {along, lanesOf(statement, firstWord + 1, along.from)};
}

void Terrain::requireInMap(const Statement& statement, const Area& area) const
{
    // The map's sides run aslant in road coordinates, so the farthest lane meets the left side
    // first and the nearest lane the right one. With an entry width of 6 and a length of 100,
    // lanes 2..4 have room for x -2..96.
    const Span room = {xAtColumn(0, area.lanes.to), xAtColumn(plan_->length(), area.lanes.from)};
    if (area.along.from < room.from || area.along.to > room.to) {
        statement.fail(
            fmt::format("x {:g}..{:g} leaves the map, which has room for {:g}..{:g} in these lanes",
                        area.along.from, area.along.to, room.from, room.to));
    }
}

void Terrain::readEdges()
{
    for (const Statement& statement : plan_->statements) {
        if (statement.verb == "near") {
            // The plan names the lane to reach, while moveEdge takes the lanes to move by, hence
            // the subtraction. A "bend" already gives a difference.
            moveEdge(statement, Side::Near, statement.number(0), statement.wholeNumber(1) - near_.end());
        } else if (statement.verb == "far") {
            moveEdge(statement, Side::Far, statement.number(0), statement.wholeNumber(1) - far_.end());
        } else if (statement.verb == "bend") {
            // Both edges turn in the same column, which keeps the road's width on the screen.
            const double width = far_.end() - near_.end();
            // The far edge turns as many tiles later as the road is wide, which cancels the slant
            // of the lanes. A road 6 wide that bends at 40 turns its near edge at 37 and its far
            // one at 43.
            const double nearX = statement.number(0) - std::floor(width / 2);
            moveEdge(statement, Side::Near, nearX, statement.wholeNumber(1));
            moveEdge(statement, Side::Far, nearX + width, statement.wholeNumber(1));
        }
        if (far_.end() - near_.end() < narrowestRoad)
            statement.fail("this leaves no road between the edges");
    }
}

void Terrain::moveEdge(const Statement& statement, Side side, double x, double lanes)
{
    Track& edge = side == Side::Near ? near_ : far_;
    // Rising 3 lanes takes 6 tiles at 45 degrees. An edge that falls needs no run and jumps at x
    // unless over= spreads it.
    const double wallRun = lanes > 0 ? lanes * tilesPerRisingLane : 0;
    const Span along = {x, x + statement.option("over", wallRun)};
    // A move may begin exactly where the last one ended. Were they to overlap, end() would no
    // longer give the lane that this one starts from.
    if (!edge.changes.empty() && x < edge.changes.back().along.to)
        statement.fail(fmt::format("this edge is still moving until x {:g}", edge.changes.back().along.to));
    if (along.length() < wallRun)
        statement.fail(fmt::format("over= must be at least {:g}", wallRun));
    // hasRail reads the plan alone, so it can be asked while the tracks are still being filled.
    if (along.length() != wallRun && hasRail(side, along.middle()))
        statement.fail("a rail runs only level or at 45 degrees: open this edge, or leave over= out");

    // Taken before the change is added, as end() would include it afterwards. The start and the
    // end are each checked in the lane that the edge has there.
    const double from = edge.end();
    requireInMap(statement, {{along.from, along.from}, {from, from}});
    requireInMap(statement, {{along.to, along.to}, {from + lanes, from + lanes}});
    edge.changes.push_back({along, lanes});
}

// Two risers make one step of level. A flight at 20 with 3 steps has six, at 20, 21.5 and so on up
// to 27.5.
std::vector<double> risersOf(const Statement& stairs)
{
    std::vector<double> risers;
    for (int riser = 0; riser < 2 * stairs.wholeNumber(1); ++riser)
        risers.push_back(stairs.wholeNumber(0) + riser * treadLength);
    return risers;
}

// Raises the base and not the height, so a flight leaves the steps that the race sees as they
// were. Each riser is a jump of its own and needs two treads of map on either side.
void Terrain::readStairs(const Statement& stairs)
{
    constexpr double halfAStep = 0.5;
    for (const double x : risersOf(stairs)) {
        if (!base_.changes.empty() && x < base_.changes.back().along.to)
            stairs.fail("changes of level must follow each other along the road");
        requireInMap(stairs, {Span{x, x}.grown(2 * treadLength), sectionAt(x).lanes});
        base_.changes.push_back({{x, x}, halfAStep});
    }
}

void Terrain::readLevels()
{
    double earliest = -plan_->length();
    for (const Statement& statement : plan_->statements) {
        if (statement.verb == "stairs")
            readStairs(statement);
        const bool isRamp = statement.verb == "slope" || statement.verb == "climb";
        if (!isRamp && statement.verb != "step" && statement.verb != "drop")
            continue;
        const double x = statement.wholeNumber(0);
        const double steps = statement.verb == "step" ? 1 : statement.wholeNumber(1);
        // A ramp climbs one step a tile: 4 steps from x 30 end at 34. A "step" or "drop" happens
        // all at once at x.
        const Span along = {x, isRamp ? x + steps : x};
        if (steps < (isRamp ? lowestRamp : 1))
            statement.fail(fmt::format("this needs at least {} steps", isRamp ? lowestRamp : 1));
        if (x < earliest)
            statement.fail("changes of level must follow each other along the road");
        earliest = along.to;
        requireInMap(statement, {along, sectionAt(x).lanes});

        (statement.verb == "climb" ? base_ : height_)
            .changes.push_back({along, statement.verb == "drop" ? -steps : steps});
        if (height_.end() < 0 || height_.end() > maxHeight) {
            statement.fail(fmt::format("the road would stand {:g} steps high, and must keep within 0..{}",
                                       height_.end(), maxHeight));
        }
    }
}

std::vector<Feature> Terrain::readFeatures(std::string_view verb) const
{
    std::vector<Feature> features;
    for (const Statement& statement : plan_->all(verb)) {
        const Area area = areaOf(statement, 0);
        const Section road = sectionAt(area.along.from);
        requireInMap(statement, area);
        for (const double bound : {area.along.from, area.along.to, area.lanes.from, area.lanes.to}) {
            if (bound != std::floor(bound))
                statement.fail("blocks and pits lie on whole tiles");
        }
        // The level is taken just before the far end, so a block on 10..14 may meet a step at 14.
        // A step at 10 is already part of the road's level there.
        if (sectionBefore(area.along.to).level() != road.level())
            statement.fail("the road changes level under this");
        if (area.lanes.from < road.lanes.from || area.lanes.to > road.lanes.to)
            statement.fail(
                fmt::format("the road has only lanes {:g}..{:g} here", road.lanes.from, road.lanes.to));
        // The height stays 0, which is what a pit keeps; readBlocks fills it in for blocks.
        features.push_back({area, statement, road});
    }
    return features;
}

void Terrain::readBlocks()
{
    for (Feature& block : readFeatures("block")) {
        block.height = static_cast<int>(block.source.option("height", 1));
        // Only the road's height above the land counts, not its base. On a road 6 steps high a
        // block may have 2 steps, but not 3.
        if (block.height < 1 || block.road.height + block.height > maxHeight)
            block.source.fail(fmt::format("a block's top must lie within 1..{} steps", maxHeight));
        // Each block has walls and edges all round, which would stop or drop a kart in the middle of a top.
        for (const Feature& other : blocks_) {
            if (areTouching(block, other))
                block.source.fail(fmt::format("this touches the block of line {}", other.source.line));
        }
        // Blocks are added one by one, so each is compared with the earlier ones only and the
        // error falls on the later line. The list it is moved from is a temporary.
        blocks_.push_back(std::move(block));
    }
}

} // namespace bake
