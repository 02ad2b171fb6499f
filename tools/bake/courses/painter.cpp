/*
 * Paints one map's terrain onto named canvases and cuts these into tiles. Canvases and materials
 * are made when first asked for and then kept, and the order in which canvases are made is their
 * drawing order. paint must run before cutInto, which reads what the canvases hold.
 */
#include "bake/courses/painter.h"

#include "bake/courses/map_steps.h"

#include <algorithm>
#include <fmt/format.h>

namespace bake {
namespace {

// findPart refuses a "material" line for a part that is not in this list, so a new part must be
// added here too.
constexpr std::string_view parts[] = {"road", "ramp", "face", "pit", "block", "side"};

/// Above the backdrop, below the water and all that stands.
constexpr const char* flatDepth = "-1000";

} // namespace

// Terrain, its plan and the store are held by reference and must outlive the painter.
Painter::Painter(const Terrain& terrain, Span rows, TileStore& store)
    : terrain_(terrain), plan_(terrain.plan()), rows_(rows), store_(store)
{
}

// The list keeps earlier canvases in place as it grows, so a caller may hold one canvas while it
// asks for another.
Canvas& Painter::layer(const std::string& name)
{
    for (auto& [layerName, canvas] : layers_) {
        if (layerName == name)
            return canvas;
    }
    return layers_.emplace_back(name, Canvas(plan_.length(), rows_)).second;
}

const Material& Painter::material(const std::string& picture, const Statement& user)
{
    if (!materials_.contains(picture)) {
        const Artwork& art = store_.artwork(picture, user);
        // The height is in tiles; 1.0 keeps the fraction, so a picture half a tile high gives 0.5
        // and not 0.
        materials_[picture] = {toSurface(art.image), 1.0 * art.image.height() / tileSide, art.isOblique};
    }
    return materials_[picture];
}

// The last matching line decides, and "none" as its picture takes back what an earlier line gave.
// Part names are checked on each line, not just on those that match.
const Material* Painter::findPart(const std::string& name)
{
    const Material* found = nullptr;
    for (const Statement& statement : plan_.all("material")) {
        if (std::ranges::count(parts, statement.words[0]) == 0)
            statement.fail(fmt::format("the part must be one of: {}", fmt::join(parts, ", ")));
        if (statement.words[0] == name)
            found = statement.words[1] == "none" ? nullptr : &material(statement.words[1], statement);
    }
    return found;
}

const Material& Painter::part(const std::string& name)
{
    const Material* found = findPart(name);
    if (!found)
        plan_.heading.fail(fmt::format("this map's look needs a line \"material {} PICTURE\"", name));
    return *found;
}

// Gives three points a stretch. The first has the edge of the road just before it, so a jump in
// width is drawn as a line across and leaves no gap. Where nothing jumps, the first two points
// coincide.
Polyline Painter::edge(Stretches stretches, Side side, bool isOnTop) const
{
    Polyline line;
    for (const auto& [along, first, last] : stretches) {
        const auto add = [&](double x, double lane, const Section& section) {
            line.push_back(terrain_.project(x, lane, isOnTop ? section.level() : section.base));
        };
        add(along.from, terrain_.sectionBefore(along.from).edge(side), first);
        add(along.from, first.edge(side), first);
        add(along.to, last.edge(side), last);
    }
    return line;
}

// The strip must have its picture as second word. RISE is divided by tileSide, and the band
// reaches from there up by the picture's height.
void Painter::paintStrip(Canvas& canvas, const Polyline& line, const Statement& strip)
{
    const Material& picture = material(strip.words[1], strip);
    const double rise = strip.words.size() > 2 ? strip.number(2) / tileSide : 0;
    for (size_t index = 1; index < line.size(); ++index)
        canvas.fillBand(line[index - 1], line[index], {rise, rise + picture.height}, picture);
}

void Painter::paintFace(Canvas& canvas, Point left, Point right, double depth, const Material& face)
{
    canvas.fillBand(left, right, {-depth, 0}, face);
    // Goes over the material as a translucent tint. y grows upward, so a line that falls to the
    // right is lit and a level one shaded; the left end must come first.
    canvas.fill(bandAlong(left, right, {-depth, 0}), right.y < left.y ? light : shade);
}

void Painter::paint()
{
    // Made first, so that these two lie below every other layer.
    layer(groundLayer);
    layer(marksLayer);
    paintLand();

    // The road before a drop hides some of the road after it, so it is painted later.
    Stretches rest = terrain_.stretches();
    // Cuts the road at its drops, from the right. Levels 3, 3, 1, 1 paint the last two stretches,
    // then the first two. A rise makes no cut.
    for (size_t index = rest.size() - 1; index > 0; --index) {
        if (rest[index].first.level() < rest[index - 1].last.level()) {
            paintRoad(rest.subspan(index));
            rest = rest.first(index);
        }
    }
    paintRoad(rest);

    paintRails(Side::Far);
    paintBlocks();
    paintPatches();
    paintRails(Side::Near);
}

void Painter::cutInto(TiledMap& map)
{
    for (const auto& [name, canvas] : layers_) {
        Properties ofFullTiles;
        for (const Statement& setting : plan_.all("layer")) {
            if (setting.words[0] == name)
                ofFullTiles.insert(setting.properties.begin(), setting.properties.end());
        }
        for (auto row = static_cast<int>(rows_.from); row < rows_.to; ++row) {
            for (int column = 0; column < map.columns; ++column) {
                const std::string cell = canvas.cell(column, row);
                if (cell.empty())
                    continue;
                // A tile that the paint covers only in part gets no properties, so the setting
                // holds for full tiles alone.
                const bool hasProperties = !ofFullTiles.empty() && Canvas::isOpaque(cell);
                map.layer(name).rows[row][column] =
                    store_.paintedTile(cell, hasProperties ? ofFullTiles : Properties());
            }
        }
    }
    // Sets the depth of all layers that the map has by now, so a layer that needs another depth
    // must be added later.
    for (TileLayer& cut : map.layers)
        cut.properties["cc_vertexz"] = cut.name == raisedLayer ? "automatic" : flatDepth;
}

void paintLayers(const Terrain& terrain, Span rows, TileStore& store, TiledMap& map)
{
    Painter painter(terrain, rows, store);
    painter.paint();
    painter.cutInto(map);
}

} // namespace bake
