/*
 * Paints a course's land, road, pits and rails onto canvases that `layer` hands out by name. The
 * road relies on its order of painting: pit insides, near faces, road tops with the pits cut out,
 * kerbs and edges, and last the pit outlines. Shapes come from `terrain_`, materials and options
 * from the statements in `plan_`. A clip is state of the shared canvas, so each method that sets
 * one also ends it.
 */
#include "bake/courses/painter.h"

#include <algorithm>

namespace bake {
namespace {

/// In tiles: how far down a pit's walls show, unless the road has an underside.
constexpr double pitDepth = 2;
/// In lanes: a pit at the road's edge takes the edge's outline with it.
constexpr double pitOvercut = 0.1;
/// In tiles: a drop shows no face, so only the shadow beyond it tells of it.
constexpr double dropShadow = 1;

} // namespace

double Painter::underside() const
{
    const Statement* statement = plan_.last("underside");
    return statement ? statement->number(0) : 0;
}

// Statements are painted in plan order, so a later verge or border covers an earlier one on the
// same layer.
void Painter::paintLand()
{
    for (const Statement& statement : plan_.statements) {
        for (const Side side : bothSides) {
            if ((statement.verb != "verge" && statement.verb != "border") || !concerns(statement, side))
                continue;
            Canvas& canvas = layer(statement.text("layer", groundLayer));
            const Span columns = plan_.columnsOf(statement);
            canvas.clipTo(bandAlong({columns.from, 0}, {columns.to, 0}, rows_));
            const Polyline line = edge(terrain_.stretches(), side, false);
            if (statement.verb == "border")
                paintStrip(canvas, line, statement);
            else
                paintVerge(canvas, line, side, statement);
            canvas.unclip();
        }
    }
}

void Painter::paintVerge(Canvas& canvas, const Polyline& line, Side side, const Statement& verge)
{
    const Span away = verge.span(1);
    // The span counts away from the road, which is up on the far side and down on the near side.
    // There 1 to 3 becomes -3 to -1, with the ends swapped so that `from` stays the smaller.
    const Span rise = side == Side::Far ? away : Span{-away.to, -away.from};
    for (size_t index = 1; index < line.size(); ++index)
        canvas.fill(bandAlong(line[index - 1], line[index], rise), material(verge.words[2], verge));
}

void Painter::paintRoad(Stretches stretches)
{
    Canvas& ground = layer(groundLayer);
    std::vector<Feature> pits = terrain_.pits();
    // Needs at least one stretch. A pit belongs to this call if it starts within the stretches,
    // wherever it ends.
    const Span along = {stretches.front().along.from, stretches.back().along.to};
    std::erase_if(pits, [&](const Feature& pit) { return !along.holds(pit.along.from); });

    for (const Feature& pit : pits)
        paintPit(pit);
    paintNearFaces(stretches);

    for (const Feature& pit : pits) {
        const Span lanes = {pit.lanes.from - (pit.touches(Side::Near) ? pitOvercut : 0),
                            pit.lanes.to + (pit.touches(Side::Far) ? pitOvercut : 0)};
        // The pits are already painted, so tops and edges must leave them alone. One `unclip` ends
        // all these cuts, and only then can the outlines be drawn along them.
        ground.clipOut(terrain_.corners({pit.along, lanes}, pit.road.level()));
    }
    // From right to left: at a drop the higher road before it overlaps the start of the lower road
    // after it, so it must be painted later.
    for (auto stretch = stretches.rbegin(); stretch != stretches.rend(); ++stretch)
        paintTop(*stretch);
    paintEdges(stretches);
    ground.unclip();

    for (const Feature& pit : pits)
        outlinePit(pit);
}

/// The kerbs and outlines along both sides, and the drop at the end.
void Painter::paintEdges(Stretches stretches)
{
    Canvas& ground = layer(groundLayer);
    for (const Side side : bothSides) {
        for (const Statement& kerb : plan_.all("kerb")) {
            if (concerns(kerb, side))
                paintStrip(ground, edge(stretches, side, true), kerb);
        }
        ground.stroke(edge(stretches, side, true), ink, inkWidth);
    }
    const Point farEnd = edge(stretches, Side::Far, true).back();
    const Point nearEnd = edge(stretches, Side::Near, true).back();
    ground.fill(bandAlong(farEnd, nearEnd, {0, dropShadow}), shade);
    ground.stroke({farEnd, nearEnd}, ink, inkWidth);
}

void Painter::paintNearFaces(Stretches stretches)
{
    Canvas& ground = layer(groundLayer);
    for (const Stretch& stretch : stretches) {
        const auto cutsFace = [&](const Feature& pit) {
            return pit.along.holds(stretch.along.middle()) && pit.touches(Side::Near) && !findPart("pit");
        };
        // The greater height serves for the whole stretch: 0 and 1.5 over an underside of 0.5 give
        // 2. On a ramp the clip to each piece between `top` and `foot` trims the face to its
        // slope.
        const double depth = std::max(stretch.first.height, stretch.last.height) + underside();
        if (depth == 0 || std::ranges::any_of(terrain_.pits(), cutsFace))
            continue;

        const Polyline top = edge({&stretch, 1}, Side::Near, true);
        Polyline foot = edge({&stretch, 1}, Side::Near, false);
        for (Point& point : foot)
            point = point.raised(-underside());
        for (size_t index = 1; index < top.size(); ++index) {
            ground.clipTo({top[index - 1], top[index], foot[index], foot[index - 1]});
            paintFace(ground, top[index - 1], top[index], depth, part("face"));
            ground.unclip();
        }
        ground.stroke(foot, ink, inkWidth);
        if (terrain_.sectionAt(stretch.along.to).level() < stretch.last.level())
            ground.stroke({top.back(), foot.back()}, ink, inkWidth);
    }
}

// Of a pit's walls the view shows the far one and the right-hand one.
void Painter::paintPit(const Feature& pit)
{
    Canvas& ground = layer(groundLayer);
    // Corners 0 and 1 are the near side, 3 and 2 the far side, each pair from the pit's start to
    // its end.
    const Polyline rim = terrain_.corners(pit, pit.road.level());
    const Material* bottom = findPart("pit");
    const bool isThrough = !bottom && underside() > 0;
    // A hole through the road has walls as deep as the road is thick: an underside of 0.5 and a
    // height of 1 give 1.5.
    const double depth = isThrough ? underside() + pit.road.height : pitDepth;

    if (!isThrough)
        ground.clipTo(rim);
    if (bottom)
        ground.fill(rim, *bottom);
    const auto paintWall = [&](Point left, Point right) {
        paintFace(ground, left, right, depth, part("face"));
        if (isThrough) {
            ground.outline(bandAlong(left, right, {-depth, 0}), ink, inkWidth);
            return;
        }
        // The bands overlap and all reach the bottom. With a depth of 2 they start at 0, 0.5, 1
        // and 1.5, so the top quarter is shaded once and the lowest four times.
        for (double darkFrom = 0; darkFrom < depth; darkFrom += depth / 4)
            ground.fill(bandAlong(left, right, {-depth, -darkFrom}), shade);
    };
    if (bottom || !pit.touches(Side::Far))
        paintWall(rim[3], rim[2]);
    paintWall(rim[2], rim[1]);
    ground.unclip();
}

// The ends across the road always get a line. A side that is open at the road's edge gets one only
// if the pit has a bottom.
void Painter::outlinePit(const Feature& pit)
{
    Canvas& ground = layer(groundLayer);
    const Polyline rim = terrain_.corners(pit, pit.road.level());
    ground.stroke({rim[3], rim[0]}, ink, inkWidth);
    ground.stroke({rim[2], rim[1]}, ink, inkWidth);
    if (findPart("pit") || !pit.touches(Side::Near))
        ground.stroke({rim[0], rim[1]}, ink, inkWidth);
    if (findPart("pit") || !pit.touches(Side::Far))
        ground.stroke({rim[3], rim[2]}, ink, inkWidth);
}

void Painter::paintTop(const Stretch& stretch)
{
    Canvas& ground = layer(groundLayer);
    const Polyline near = edge({&stretch, 1}, Side::Near, true);
    const Polyline far = edge({&stretch, 1}, Side::Far, true);
    // Points 1 and 2 of a single stretch's edge are the start and end of its top, so the edge must
    // have at least three points.
    const Polyline top = {near[1], near[2], far[2], far[1]};
    if (stretch.isRamp()) {
        ground.fill(top, findPart("ramp") ? part("ramp") : part("road"));
        ground.fill(top, light);
        ground.outline(top, ink, inkWidth);
        return;
    }
    ground.fill(top, part("road"));
    // A step from level 1 to 2 shows a face one tile high, while a step down gives a negative rise
    // and no face. Ramps have already returned.
    if (const double rise = stretch.first.level() - terrain_.sectionBefore(stretch.along.from).level();
        rise > 0) {
        paintFace(ground, far[1], near[1], rise, part("face"));
        ground.outline(bandAlong(far[1], near[1], {-rise, 0}), ink, inkWidth);
    }
}

void Painter::paintRails(Side side)
{
    Statements rails = plan_.all("rail");
    std::erase_if(rails, [&](const Statement& rail) { return !concerns(rail, side); });
    // The last rail statement for this side decides. If it has fewer than two words, the side gets
    // no rail.
    if (rails.empty() || rails.back().words.size() < 2)
        return;
    Canvas& canvas = layer(raisedLayer);
    for (const Stretch& stretch : terrain_.stretches()) {
        if (terrain_.hasRail(side, stretch.along.middle()))
            paintStrip(canvas, edge({&stretch, 1}, side, true), rails.back());
        // The road before a drop hides the beginning of the far rail after it.
        const auto& [along, first, last] = stretch;
        // The cuts add up until the final `unclip` and affect the rails of later stretches, since
        // this stretch's own is already painted. A fall of 1.5 keeps them off the last 3 tiles of
        // the higher road.
        if (const double fall = last.level() - terrain_.sectionAt(along.to).level();
            side == Side::Far && fall > 0)
            canvas.clipOut(terrain_.corners({{along.to - 2 * fall, along.to}, last.lanes}, last.level()));
    }
    canvas.unclip();
}

} // namespace bake
