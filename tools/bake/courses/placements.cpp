/*
 * Turns a plan's statements into tiles, objects and properties of a tiled map. `addPlacements`
 * goes through the statements twice and looks up each verb in a table of `Placer` methods. The
 * first pass places things, the second changes properties of the groups, layers and map that exist
 * by then. Places given as column and lane go through `Terrain::project` to become map positions,
 * whose rows count upward. All methods write to the same map, so within a pass the order of
 * statements matters.
 */
#include "bake/courses/map_steps.h"
#include "bake/courses/scatter.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <set>

namespace bake {
namespace {

constexpr const char* sceneryGroup = "object_scenery";

/// A kart's depth is taken this many tiles below its middle, and grows by ten for each step of height.
constexpr double depthProbe = 0.375;
constexpr double depthPerStep = 10;

class Placer {
public:
    Placer(const Terrain& terrain, TileStore& store, TiledMap& map)
        : terrain_(terrain), store_(store), map_(map)
    {
    }

    void addTiles(const Statement& statement)
    {
        const std::string& layer = statement.words[0];
        const Tile tile = store_.layerTile(statement.words[1], statement);
        // `emplace` keeps a depth that the layer already has. `setLayerDepth` runs in the second
        // pass and replaces either one.
        map_.layer(layer).properties.emplace("cc_vertexz", "automatic");
        for (const Place& place : statement.places(2)) {
            const Point spot = terrain_.project(place);
            // Guards the indices below, which are rounded down: with 30 columns a spot at 29.9
            // lands in column 29, and one at 30 is refused.
            if (spot.x < 0 || spot.x >= map_.columns || spot.y < 0 || spot.y >= map_.rows)
                statement.fail(fmt::format("{:g}:{:g} lies outside the map", place.x, place.lane));
            const Point cell = {std::floor(spot.x), std::floor(spot.y)};
            map_.layer(layer).rows[static_cast<size_t>(cell.y)][static_cast<size_t>(cell.x)] = tile;
            if (layer == "item")
                checkCoin(statement, place, cell);
            // The line crosses the cell from its upper left to its lower right corner: cell (4, 2)
            // gives (4, 3) to (5, 2).
            if (statement.has("line"))
                map_.addPolyline(statement.text("line"), {cell.raised(1), {cell.x + 1, cell.y}}, {});
        }
    }

    void addProps(const Statement& statement)
    {
        for (const Place& place : statement.places(1))
            addProp(statement, statement.words.front(), terrain_.project(place), heightAt(place));
    }

    void addScatter(const Statement& statement)
    {
        // The height is passed as 0, so scattered props sort by their row alone.
        for (const auto& [picture, spot] : scatter(terrain_, store_, statement))
            addProp(statement, picture, spot, 0);
    }

    void addObjects(const Statement& statement)
    {
        // Unlike `addProps` this sets no depth of its own. The object has just the properties that
        // the statement gives.
        for (const Place& place : statement.places(2))
            addPicture(statement.words[0], statement, statement.words[1], terrain_.project(place));
    }

    void addPoints(const Statement& statement)
    {
        for (const Point& point : pointsOf(statement))
            map_.group(statement.words[0])
                .objects.push_back({.position = point, .properties = statement.properties});
    }

    void addPolyline(const Statement& statement)
    {
        map_.addPolyline(statement.words[0], pointsOf(statement), statement.properties);
    }

    // The first and last places are opposite corners, in either order: (5, 3) and (2, 7) give
    // position (2, 3) and size 3 by 4. A single place gives a size of zero.
    void addRectangle(const Statement& statement)
    {
        const Polyline ends = pointsOf(statement);
        const Point from = ends.front();
        const Point to = ends.back();
        map_.group(statement.words[0])
            .objects.push_back({.position = {std::min(from.x, to.x), std::min(from.y, to.y)},
                                .size = {std::abs(to.x - from.x), std::abs(to.y - from.y)},
                                .properties = statement.properties});
    }

    void addGrid(const Statement& start)
    {
        constexpr double behindLine = 2.5;
        struct Slot {
            const char* name;
            double shareOfWidth;
            double tilesBack = 0;
        };
        // From far to near: until the race starts, the karts are drawn in this order and not by depth.
        // The view follows the player, so setting it back moves the far rivals out from under the HUD.
        constexpr Slot slots[] = {{"enemy3", 0.86}, {"enemy2", 0.63}, {"player", 0.4, 1.5}, {"enemy1", 0.16}};

        const double x = start.number(0) - behindLine;
        const Span lanes = terrain_.sectionAt(x).lanes;
        // With the line at column 20, `x` is 17.5 and columns 15 to 20 have to lie in the map.
        terrain_.requireInMap(start, {{x - behindLine, x + behindLine}, lanes});
        for (const auto& [name, share, tilesBack] : slots) {
            // The placings go by column, so the rivals start in the one that the slanted line leaves free.
            const double lane = std::lerp(lanes.from, lanes.to, share);
            // With lanes 0 to 5, enemy3 gets lane 4.3 and moves by 1 + 4.3 - 5 = 0.3 columns,
            // enemy1 gets lane 0.8 and moves by -3.2. The player's 1.5 comes off on top. The
            // stored position is the lower left corner of a one-tile box around this point.
            const Point middle = terrain_.project({x + 1 + lane - lanes.to - tilesBack, lane});
            map_.group("start_position")
                .objects.push_back({.position = {middle.x - 0.5, middle.y - 0.5},
                                    .size = {1, 1},
                                    .properties = {{"name", name}}});
        }
    }

    void addBackdropPosition(const Statement& backdrop)
    {
        // `shift` is in pixels, hence the division, and a positive one lowers the backdrop.
        const double row = terrain_.originRow() + backdrop.number(1) - backdrop.option("shift", 0) / tileSide;
        map_.group("bg_position").objects.push_back({.position = {0, row}});
    }

    // Changes every group of that name and creates none, so naming a group that does not exist has
    // no effect.
    void setGroupProperties(const Statement& statement)
    {
        for (ObjectGroup& group : map_.groups) {
            if (group.name == statement.words[0])
                overwrite(group.properties, statement.properties);
        }
    }

    void setLayerDepth(const Statement& statement)
    {
        for (TileLayer& layer : map_.layers) {
            if (layer.name == statement.words[0] && statement.has("depth"))
                layer.properties["cc_vertexz"] = statement.text("depth");
        }
    }

    void setMapProperties(const Statement& statement) { overwrite(map_.properties, statement.properties); }

private:
    static void overwrite(Properties& properties, const Properties& changes)
    {
        for (const auto& [name, value] : changes)
            properties[name] = value;
    }

    Polyline pointsOf(const Statement& statement) const
    {
        Polyline points;
        for (const Place& place : statement.places(1))
            points.push_back(terrain_.project(place));
        return points;
    }

    // The height above the section's base, not above the map's floor.
    double heightAt(const Place& place) const
    {
        return terrain_.levelAt(place.x, place.lane) - terrain_.sectionAt(place.x).base;
    }

    // The spot is where the picture's foot stands, but an object's position is its lower left
    // corner, so the foot's offset comes off, converted from pixels to tiles. The returned
    // reference holds only until the group gets its next object.
    MapObject& addPicture(const std::string& group, const Statement& statement, const std::string& picture,
                          Point spot)
    {
        const Artwork& art = store_.artwork(picture, statement);
        return map_.group(group).objects.emplace_back(
            MapObject{.position = {spot.x - art.foot.x / tileSide, spot.y - art.foot.y / tileSide},
                      .size = {1.0 * art.width / tileSide, 1.0 * art.height / tileSide},
                      .tile = store_.objectTile(picture, statement),
                      .properties = statement.properties});
    }

    /// A prop sorts like a kart that stands on the same spot.
    void addProp(const Statement& statement, const std::string& picture, Point spot, double height)
    {
        // A prop on the ground at row 4.125 gets -(1 + 4.125 - 0.375) = -4.75, and one step up it
        // gets 5.25. Since `emplace` does not replace, a `cc_vertexz` written in the statement
        // wins over this value.
        const double depth = depthPerStep * height - (1 + spot.y - depthProbe);
        addPicture(sceneryGroup, statement, picture, spot)
            .properties.emplace("cc_vertexz", fmt::format("{:.2f}", depth));
    }

    /// The game gives a coin the height of the tiles that its picture covers, or 0 if they differ, and
    /// only a kart at that height can take it.
    void checkCoin(const Statement& statement, const Place& place, Point cell) const
    {
        const Artwork& art = store_.artwork(statement.words[1], statement);
        const Point corner = {cell.x + 0.5 - art.foot.x / tileSide, cell.y - art.foot.y / tileSide};
        std::set<int> heights;
        // Both ends count: a picture from 3.5 to 4.5 covers columns 3 and 4, and one from 3 to 4
        // covers the same two, though it merely touches the second.
        for (double x = std::floor(corner.x); x <= corner.x + 1.0 * art.width / tileSide; ++x) {
            for (double y = std::floor(corner.y); y <= corner.y + 1.0 * art.height / tileSide; ++y) {
                if (const Tile tile = map_.tileAt("height", static_cast<int>(x), static_cast<int>(y)))
                    heights.insert(tile.index);
            }
        }
        // The comparison is exact. A coin at height 2 over tiles of 1 and 2 gets 0 and fails, and
        // a fractional height fails too, as a tile's index is a whole number. Cells without a
        // height tile are left out. The layer is read as it stands now, so statements that change
        // it must come before the coin.
        if ((heights.size() == 1 ? *heights.begin() : 0) != heightAt(place) + place.lift) {
            statement.fail(fmt::format("no kart could take the coin at {:g}:{:g}: move it away from the edge",
                                       place.x, place.lane));
        }
    }

    const Terrain& terrain_;
    TileStore& store_;
    TiledMap& map_;
};

} // namespace

void addPlacements(const Terrain& terrain, TileStore& store, TiledMap& map)
{
    using Action = void (Placer::*)(const Statement&);
    static const std::map<std::string, Action> placing = {{"tiles", &Placer::addTiles},
                                                          {"prop", &Placer::addProps},
                                                          {"scatter", &Placer::addScatter},
                                                          {"object", &Placer::addObjects},
                                                          {"point", &Placer::addPoints},
                                                          {"polyline", &Placer::addPolyline},
                                                          {"rectangle", &Placer::addRectangle},
                                                          {"start", &Placer::addGrid},
                                                          {"backdrop", &Placer::addBackdropPosition}};
    static const std::map<std::string, Action> setting = {{"group", &Placer::setGroupProperties},
                                                          {"layer", &Placer::setLayerDepth},
                                                          {"property", &Placer::setMapProperties}};

    Placer placer(terrain, store, map);
    // `placing` must come first, because the setters find groups and layers by name and overwrite
    // what was placed. A verb in neither table is passed over.
    for (const std::map<std::string, Action>* actions : {&placing, &setting}) {
        for (const Statement& statement : terrain.plan().statements) {
            if (const auto found = actions->find(statement.verb); found != actions->end())
                (placer.*found->second)(statement);
        }
    }
}

} // namespace bake
