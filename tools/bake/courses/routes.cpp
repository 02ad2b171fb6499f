/*
 * Turns the plan into action lines across the road and into the points that each rival steers by.
 * The marks are collected first, because a route is judged by them: a hazard on its way passes
 * only if a jump mark lies at the right spot before it. Each route is then built from home point
 * to home point, sampled along its whole way, and written to the map only once it has passed. A
 * route that cannot be driven ends in Statement::fail, blamed on a statement of the plan.
 */
#include "bake/courses/map_steps.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace bake {
namespace {

struct Rival {
    // Also the verb of the statements that give this rival a way of its own, and the value that a
    // mark's target= is compared with.
    const char* name;
    const char* route;
    /// Where it crosses from map to map, as a share of the road's width.
    double home;
    /// Its side of a line that all three share.
    double side;
};

// The order matters: a rival's index here picks its number from an "enter" or "leave" statement.
constexpr Rival rivals[] = {
    {"turtle", "navi0", 0.25, -1}, {"gorilla", "navi1", 0.5, 0}, {"rabbit", "navi2", 0.75, 1}};
constexpr std::string_view actions[] = {"jump", "nojump", "break", "reverse", "back"};

// All in tiles.
constexpr double defaultSpread = 1.5;
constexpr double halfKartLength = 1.5;
constexpr double halfKartWidth = 0.7;
constexpr double longestJump = 7;
/// A rival that is knocked off its line comes back no faster than its next point makes it.
constexpr double defaultLongestLeg = 24;
/// At full speed a kart moves one lane sideways in two tiles, and needs a while to begin.
constexpr double tilesPerLane = 2.5;

/// How far before a hazard a jump begins, and how far off that a hand-placed mark may be.
constexpr double leadBeforeWall = 3;
constexpr double leadBeforePit = 0;
constexpr double leadBeforeSurface = 0.5;
constexpr double leadTolerance = 2.5;

struct Mark {
    double x = 0;
    Span lanes;
    Properties properties;
};

// A hazard with "jump" gets its mark at the fitting lead, so a block from 40 on is jumped at 37.
// Hazards without it need a "mark" statement, or the routes that meet them fail.
std::vector<Mark> marksOf(const Terrain& terrain)
{
    std::vector<Mark> marks;
    const auto addJump = [&](const Statement& hazard, double x, Span lanes) {
        if (!hazard.has("jump"))
            return;
        terrain.requireInMap(hazard, {{x, x}, lanes});
        marks.push_back({x, lanes, {{"name", "jump"}}});
    };
    for (const Feature& block : terrain.blocks())
        addJump(block.source, block.along.from - leadBeforeWall, block.lanes);
    for (const Feature& pit : terrain.pits())
        addJump(pit.source, pit.along.from - leadBeforePit, pit.lanes);
    for (const Statement& step : terrain.plan().all("step"))
        addJump(step, step.number(0) - leadBeforeWall, terrain.sectionAt(step.number(0)).lanes);
    for (const Statement& surface : terrain.plan().all("surface"))
        addJump(surface, surface.span(1).from - leadBeforeSurface, terrain.areaOf(surface, 1).lanes);

    for (const Statement& statement : terrain.plan().all("mark")) {
        if (std::ranges::count(actions, statement.words.front()) == 0)
            statement.fail(fmt::format("the action must be one of: {}", fmt::join(actions, ", ")));
        const double x = statement.number(1);
        Mark mark = {x, terrain.lanesOf(statement, 2, x), statement.properties};
        terrain.requireInMap(statement, {{x, x}, mark.lanes});
        // Set after the statement's properties are copied, so the action wins over a name= among
        // them. jumpsNear relies on each mark having a name.
        mark.properties["name"] = statement.words.front();
        marks.push_back(mark);
    }
    return marks;
}

/// One rival's way through one map, from its home lane on the left edge to that on the right.
class Route {
public:
    // A rival's own statements replace the shared "line" and are taken as they stand. On the
    // shared line the turtle is shifted by -1.5 lanes and the rabbit by 1.5, unless spread= says
    // otherwise. Points are joined in the order of the statements, and checkLeg refuses those that
    // do not run forward.
    Route(const Terrain& terrain, const Rival& rival, const std::vector<Mark>& marks)
        : terrain_(terrain), rival_(rival), marks_(marks), source_(terrain.plan().heading)
    {
        const Statements own = terrain.plan().all(rival.name);
        places_.push_back(home(0, terrain.entry(), "enter"));
        for (const Statement& line : own.empty() ? terrain.plan().all("line") : own) {
            const double shift = own.empty() ? rival.side * line.option("spread", defaultSpread) : 0;
            for (const Place& place : line.places(0))
                places_.push_back({place.x, place.lane + shift, place.lift});
            source_ = line;
        }
        places_.push_back(home(terrain.plan().length(), terrain.exit(), "leave"));
    }

    // Must pass before points() is called: stopsBetween and between count on every leg running
    // forward.
    void check() const
    {
        for (size_t index = 1; index < places_.size(); ++index)
            checkLeg(places_[index - 1], places_[index]);
    }

    /// The next map's first point is this one's last, so that is left out.
    std::vector<Place> points() const
    {
        std::vector<Place> points;
        for (size_t index = 1; index < places_.size(); ++index) {
            const Place& from = places_[index - 1];
            points.push_back(from);
            for (const double x : stopsBetween(from.x, places_[index].x))
                points.push_back(between(from, places_[index], x));
        }
        return points;
    }

private:
    static Place between(const Place& from, const Place& to, double x)
    {
        // Only the lane is interpolated, and the lift of the two ends is not passed on. From 10:2
        // to 20:6, x = 15 gives lane 4.
        return {x, std::lerp(from.lane, to.lane, (x - from.x) / (to.x - from.x))};
    }

    Place home(double column, const Section& road, std::string_view verb) const
    {
        const Statement* given = terrain_.plan().last(verb);
        // The subtraction gives the rival's index, which works only because rival_ refers to the
        // entry in rivals itself and not to a copy. Without a statement, a road from lane 0 to 8
        // puts the three at lanes 2, 4 and 6.
        const double lane = given ? given->number(static_cast<size_t>(&rival_ - rivals))
                                  : std::lerp(road.lanes.from, road.lanes.to, rival_.home);
        return {terrain_.xAtColumn(column, lane), lane};
    }

    double longestLeg() const
    {
        const Statement* legs = terrain_.plan().last("legs");
        if (legs && legs->number(0) < 1)
            legs->fail("a leg must be at least 1 tile long");
        return legs ? legs->number(0) : defaultLongestLeg;
    }

    /// A rival steers at a spot on the map, so it needs one at each change of level, lest it head for
    /// the higher or lower ground too early.
    std::vector<double> stopsBetween(double from, double to) const
    {
        std::vector<double> ends;
        for (const Stretch& stretch : terrain_.stretches()) {
            const bool changesLevel = terrain_.sectionAt(stretch.along.to).level() != stretch.last.level();
            if (stretch.isRamp())
                ends.push_back(stretch.along.from);
            if (changesLevel)
                ends.push_back(stretch.along.to - halfKartLength);
        }
        // Both limits are dropped too: the caller adds the first itself, and the second is put
        // back below as the last end.
        std::erase_if(ends, [=](double x) { return x <= from || x >= to; });
        ends.push_back(to);

        std::vector<double> stops;
        for (const double end : ends) {
            // Rounded up, so that no leg is longer than allowed: 60 tiles at 24 make three legs of
            // 20. If two ends coincide, the second gives 0 legs and adds no stop.
            const int legs = static_cast<int>(std::ceil((end - from) / longestLeg()));
            for (int leg = 1; leg <= legs; ++leg)
                stops.push_back(from + (end - from) * leg / legs);
            from = end;
        }
        // The last stop is the end point itself, which the next leg adds as its start. There is
        // one to remove only because the end lies beyond the start.
        stops.pop_back();
        return stops;
    }

    [[noreturn]] void fail(const Place& place, const std::string& problem) const
    {
        source_.fail(fmt::format("at {:.1f}:{:.1f} the {} {}", place.x, place.lane, rival_.name, problem));
    }

    void checkLeg(const Place& from, const Place& to) const
    {
        const double columns = terrain_.project(to).x - terrain_.project(from).x;
        // The order of x is tested by itself, since two points at the same spot would pass the
        // second test with 0 < 0 and then be divided by zero in between(). The turn is measured in
        // map columns: four lanes need at least ten.
        if (to.x <= from.x || columns < std::abs(to.lane - from.lane) * tilesPerLane)
            fail(from, fmt::format("cannot turn sharply enough to reach {:.1f}:{:.1f}", to.x, to.lane));
        for (double x = from.x; x < to.x; x += 0.5)
            checkPlace(between(from, to, x));
    }

    void checkPlace(const Place& place) const
    {
        // A place is the kart's middle, so the road is narrowed by half a kart: lanes 0 to 6 leave
        // 0.7 to 5.3.
        const Span lanes = terrain_.sectionAt(place.x).lanes.grown(-halfKartWidth);
        if (!lanes.holds(place.lane))
            fail(place, "leaves the road");
        for (const Feature& block : terrain_.blocks()) {
            // The block grows by half a kart instead: one at 40 to 44 is already hit from 38.5 on.
            const Area reach = {block.along.grown(halfKartLength), block.lanes.grown(halfKartWidth)};
            if (!reach.holds(place.x, place.lane) || block.source.has("carried"))
                continue;
            // A block higher than 1 fails even with a jump before it; only "carried" lets a route
            // through.
            if (block.height > 1 || !jumpsNear(block.along.from - leadBeforeWall, place.lane))
                fail(place, fmt::format("runs into the block of line {}", block.source.line));
        }
        for (const Feature& pit : terrain_.pits()) {
            // Unlike a block, a pit is not widened: it counts only when the kart's middle is over
            // it.
            if (!pit.holds(place.x, place.lane) || pit.source.has("carried"))
                continue;
            if (pit.along.length() > longestJump)
                fail(place, fmt::format("cannot jump as far as the pit of line {} is long", pit.source.line));
            if (!jumpsNear(pit.along.from - leadBeforePit, place.lane))
                fail(place, fmt::format("crosses the pit of line {} without a jump", pit.source.line));
        }
        for (const Statement& step : terrain_.plan().statements) {
            // The verb is tested first, so that number(0) is read from steps alone. Samples lie
            // half a tile apart, so a step within a leg is not skipped between two of them.
            const bool isAtStep = step.verb == "step" && std::abs(step.number(0) - place.x) < 1;
            if (isAtStep && !jumpsNear(step.number(0) - leadBeforeWall, place.lane))
                fail(place, fmt::format("runs into the step of line {}", step.line));
        }
    }

    // A mark without target= serves all rivals, one with it only the rival named. Marks for other
    // actions do not count.
    bool jumpsNear(double x, double lane) const
    {
        return std::ranges::any_of(marks_, [&](const Mark& mark) {
            const auto target = mark.properties.find("target");
            return mark.properties.at("name") == "jump" && std::abs(mark.x - x) <= leadTolerance &&
                   mark.lanes.grown(halfKartWidth).holds(lane) &&
                   (target == mark.properties.end() || target->second == rival_.name);
        });
    }

    // The three references must outlive the route; addRoutes keeps the marks in a local variable
    // for that reason.
    const Terrain& terrain_;
    const Rival& rival_;
    const std::vector<Mark>& marks_;
    /// The line that is blamed for a fault.
    Statement source_;
    std::vector<Place> places_;
};

} // namespace

void addRoutes(const Terrain& terrain, TiledMap& map)
{
    const std::vector<Mark> marks = marksOf(terrain);
    for (const Mark& mark : marks) {
        const double level = terrain.levelAt(mark.x, mark.lanes.middle());
        map.addPolyline("action", lineAcross(terrain, mark.x, mark.lanes, level), mark.properties);
    }
    for (const Rival& rival : rivals) {
        const Route route(terrain, rival, marks);
        // Throws before any point of this rival reaches the map.
        route.check();
        for (const Place& place : route.points()) {
            // The game aims at the middle of a tile whose corner the object is.
            const Point aim = terrain.project(place);
            map.group(rival.route).objects.push_back({.position = {aim.x - 0.5, aim.y - 0.5}});
        }
    }
}

} // namespace bake
