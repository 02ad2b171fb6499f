/*
 * Builds the shape of a road once, in the constructor, and then answers questions about it. The
 * edges and levels are kept as tracks, each a start value plus a list of changes, and a section is
 * those four tracks sampled at one x. The stretches are cut from the finished tracks and features,
 * and project() carries road coordinates over to map columns and rows.
 */
#include "bake/courses/terrain.h"

#include <algorithm>
#include <set>

namespace bake {
namespace {

/// How far the road is carried on past both ends, so that it fills the map's corners in every lane.
constexpr double overrun = 100;

} // namespace

bool concerns(const Statement& statement, Side side)
{
    const std::string& word = statement.words.front();
    if (word != "near" && word != "far" && word != "both")
        statement.fail("the side must be near, far or both");
    // Only the opposite side's name excludes a side, so "both" takes in either.
    return word != (side == Side::Near ? "far" : "near");
}

// Adds up the changes as far as x. One spread over 10..14 that amounts to 2 has given 0.5 at x 11.
// One without length is a jump, and isAfter decides whether it counts at its very own x.
double Terrain::Track::at(double x, bool isAfter) const
{
    double value = start;
    for (const auto& [along, amount] : changes) {
        if (along.length() > 0)
            value += amount * std::clamp((x - along.from) / along.length(), 0.0, 1.0);
        else if (x > along.from || (x == along.from && isAfter))
            value += amount;
    }
    return value;
}

// Takes the last change in the list to be the last along the road, and counts it in full even if
// it is a jump.
double Terrain::Track::end() const
{
    return changes.empty() ? start : at(changes.back().along.to, true);
}

Terrain::Terrain(const MapPlan& plan, double entryWidth, double entryHeight)
    : plan_(&plan), entryWidth_(entryWidth), far_{entryWidth}, height_{entryHeight}
{
    // The order matters: levels are checked against the lanes that the edges leave, blocks and
    // pits against both, and the cuts need all of them.
    readEdges();
    readLevels();
    readBlocks();
    pits_ = readFeatures("pit");
    cutIntoStretches();
}

void Terrain::cutIntoStretches()
{
    std::set<double> cuts = {-overrun, plan_->length() + overrun};
    const auto cutAt = [&](Span span) { cuts.insert({span.from, span.to}); };
    for (const Track* track : {&near_, &far_, &base_, &height_}) {
        for (const Track::Change& change : track->changes)
            cutAt(change.along);
    }
    for (const std::vector<Feature>* features : {&blocks_, &pits_}) {
        for (const Feature& feature : *features)
            cutAt(feature.along);
    }
    for (const Statement& open : plan_->all("open")) {
        if (open.words.size() > 1)
            cutAt(open.span(1));
    }
    // The set is sorted and free of duplicates, so neighbours in it bound a stretch of some
    // length. Its last section is taken just before the cut, which leaves a jump there to the next
    // stretch.
    for (auto from = cuts.begin(), to = std::next(from); to != cuts.end(); from = to++)
        stretches_.push_back({{*from, *to}, sectionAt(*from), sectionBefore(*to)});
}

Section Terrain::section(double x, bool isAfter) const
{
    return {{near_.at(x, isAfter), far_.at(x, isAfter)}, base_.at(x, isAfter), height_.at(x, isAfter)};
}

Section Terrain::sectionAt(double x) const
{
    return section(x, true);
}

Section Terrain::sectionBefore(double x) const
{
    return section(x, false);
}

// Statements apply in plan order and the last that concerns x wins. An "open" without a span
// clears the whole side, one with a span only the x it holds, and a later "rail" closes everything
// again.
bool Terrain::hasRail(Side side, double x) const
{
    bool isRailed = false;
    for (const Statement& statement : plan_->statements) {
        if (statement.verb == "rail" && concerns(statement, side))
            isRailed = true;
        else if (statement.verb == "open" && concerns(statement, side))
            isRailed = isRailed && statement.words.size() > 1 && !statement.span(1).holds(x);
    }
    return isRailed;
}

// The result points into blocks_. Spans exclude their upper end, so a block on lanes 2..4 is not
// found at lane 4.
const Feature* Terrain::blockAt(double x, double lane) const
{
    const auto found =
        std::ranges::find_if(blocks_, [=](const Feature& block) { return block.holds(x, lane); });
    return found == blocks_.end() ? nullptr : &*found;
}

double Terrain::levelAt(double x, double lane) const
{
    const Section road = sectionAt(x);
    if (lane < road.lanes.from || lane > road.lanes.to)
        return road.base;
    const Feature* block = blockAt(x, lane);
    return road.level() + (block ? block->height : 0);
}

// A lane further across shifts a point one column left and one row on. With an entry width of 6,
// lane 6 at x 0 falls in column 0 and lane 0 in column 6. xAtColumn() undoes the column part and
// must change along with it.
Point Terrain::project(double x, double lane, double level) const
{
    return {x - lane + entryWidth_, originRow_ + lane + level};
}

Point Terrain::project(const Place& place) const
{
    return project(place.x, place.lane, levelAt(place.x, place.lane) + place.lift);
}

Polyline Terrain::corners(const Area& area, double level) const
{
    const auto& [along, lanes] = area;
    return {project(along.from, lanes.from, level), project(along.to, lanes.from, level),
            project(along.to, lanes.to, level), project(along.from, lanes.to, level)};
}

} // namespace bake
