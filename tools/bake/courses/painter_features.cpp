/*
 * Paints what lies on the finished road: blocks with their shadows, and flat patches such as
 * puddles and the chequers at start and goal. Shadows go to the marks layer and blocks to the
 * raised one. Patches follow in the plan's order, each on the layer that it names or that its
 * middle calls for. On a shared canvas, later paint covers earlier paint, so the order of calls
 * matters throughout.
 */
#include "bake/courses/painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bake {
namespace {

// In tiles.
constexpr double puddleRounding = 2;
constexpr double chequerLength = 2;
// Added to a corner's foot: to the right and towards the viewer.
constexpr Point shadowReach = {0.5, -0.3};

/// In points.
constexpr double rimWidth = 14;
constexpr double foamWidth = 34;
// Wider than the foam, so that damp ground shows beyond it.
constexpr double dampWidth = 56;

constexpr Pixel foam = {255, 255, 255, 255};

// "#a86a3a" gives 168, 106 and 58. All three pairs must be read, so the short form "#a86" fails.
Pixel colourOf(const Statement& statement, const std::string& key)
{
    Pixel colour = {.alpha = 255};
    if (std::sscanf(statement.text(key).c_str(), "#%2hhx%2hhx%2hhx", &colour.red, &colour.green,
                    &colour.blue) != 3)
        statement.fail(key + "= takes a colour such as #a86a3a");
    return colour;
}

} // namespace

void Painter::paintBlocks()
{
    // What is further back or further on is painted first.
    std::vector<Feature> blocks = terrain_.blocks();
    // Sorts from high to low. Blocks at lane 4, x 10, at lane 0, x 30 and at lane 0, x 20 are
    // painted in just that order, so the nearer and the more leftward cover the others.
    std::ranges::stable_sort(blocks, std::greater(), [](const Feature& block) {
        return std::pair(block.lanes.from, block.along.from);
    });
    for (const Feature& block : blocks) {
        const Statement& source = block.source;
        // The look's part is asked for only if the block names no picture, so a look without
        // "side" or "block" fails only when it is needed.
        const Material& face = source.has("face") ? material(source.text("face"), source) : part("side");
        const Material& lid = source.has("top") ? material(source.text("top"), source) : part("block");
        const double height = block.height;
        const Polyline top = terrain_.corners(block, block.road.level() + height);

        // Moves a top corner down to its foot and then along the shadow: (10, 8) at height 2 has
        // its foot at (10, 6) and casts to (10.5, 5.7).
        const auto cast = [&](Point corner) {
            return Point{corner.x + shadowReach.x, corner.y - height + shadowReach.y};
        };
        layer(marksLayer)
            .fill({top[0].raised(-height), cast(top[0]), cast(top[1]), top[1].raised(-height)}, shade);

        Canvas& canvas = layer(raisedLayer);
        canvas.fill(top, lid, top[0]);
        // Only the left and the near face can be seen. Corners run from near left by near right to
        // the far side, so each pair has its left end first, as paintFace needs.
        for (const auto& [left, right] : {std::pair(top[3], top[0]), std::pair(top[0], top[1])}) {
            paintFace(canvas, left, right, height, face);
            canvas.outline(bandAlong(left, right, {-height, 0}), ink, inkWidth);
        }
        canvas.outline(top, ink, inkWidth);
    }
}

void Painter::paintPatches()
{
    for (const Statement& statement : plan_.statements) {
        if (statement.verb == "paint") {
            // Word 0 is the picture or the group; the area starts at word 1.
            paintPatch(statement, statement.words[0], terrain_.areaOf(statement, 1));
        } else if (statement.verb == "surface" && statement.has("paint")) {
            const Area area = terrain_.areaOf(statement, 1);
            if (statement.has("outline"))
                terrain_.requireInMap(statement, area);
            paintPatch(statement, statement.text("paint"), area);
        } else if (statement.verb == "start" || statement.verb == "goal") {
            const double x = statement.number(0);
            // A start at 12 is chequered from 12 to 14, over the lanes that the road has at 12.
            paintPatch(statement, "chequer", {{x, x + chequerLength}, terrain_.sectionAt(x).lanes});
        }
    }
}

void Painter::paintPatch(const Statement& statement, const std::string& picture, const Area& area)
{
    // The middle alone decides level and layer, so the whole patch lies flat at one height.
    const Place middle = {area.along.middle(), area.lanes.middle()};
    const bool isOnBlock = terrain_.blockAt(middle.x, middle.lane) != nullptr;
    Canvas& canvas = layer(statement.text("layer", isOnBlock ? raisedLayer : marksLayer));
    const Polyline shape = terrain_.corners(area, terrain_.levelAt(middle.x, middle.lane));
    const double rounding = statement.has("round") ? puddleRounding : 0;

    // A patch that runs out of the map must meet its other half, so its pattern starts where the map does.
    const bool isCut = shape[3].x < 0 || shape[1].x > plan_.length();
    const Point anchor = statement.has("flush") ? Point{} : Point{isCut ? 0 : shape[0].x, shape[0].y};
    // Foam and rim are drawn before the fill, which covers what reaches inside the shape on the
    // same canvas. All use the same rounding, so they follow one outline.
    if (statement.has("surf")) {
        layer(groundLayer).outline(shape, colourOf(statement, "surf"), dampWidth, rounding);
        layer(marksLayer).outline(shape, foam, rimWidth, rounding);
        layer(marksLayer).scallop(shape, foam, foamWidth, rounding);
    }
    if (statement.has("rim"))
        canvas.outline(shape, colourOf(statement, "rim"), rimWidth, rounding);
    canvas.fill(shape, material(picture, statement), anchor, rounding);
    if (statement.has("outline"))
        canvas.outline(shape, ink, inkWidth - 1, rounding);
}

} // namespace bake
