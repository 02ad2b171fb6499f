#include "bake/courses/map_steps.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <random>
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
        map_.layer(layer).properties.emplace("cc_vertexz", "automatic");
        for (const Place& place : statement.places(2)) {
            const Point spot = terrain_.project(place);
            if (spot.x < 0 || spot.x >= map_.columns || spot.y < 0 || spot.y >= map_.rows)
                statement.fail(fmt::format("{:g}:{:g} lies outside the map", place.x, place.lane));
            const Point cell = {std::floor(spot.x), std::floor(spot.y)};
            map_.layer(layer).rows[static_cast<size_t>(cell.y)][static_cast<size_t>(cell.x)] = tile;
            if (layer == "item")
                checkCoin(statement, place, cell);
            if (statement.has("line"))
                map_.addPolyline(statement.text("line"), {cell.raised(1), {cell.x + 1, cell.y}}, {});
        }
    }

    void addProps(const Statement& statement)
    {
        for (const Place& place : statement.places(1))
            addProp(statement, statement.words.front(), terrain_.project(place), heightAt(place));
    }

    void scatter(const Statement& statement)
    {
        // The same plan always gives the same scenery, and no two maps or lines give the same.
        const std::string name =
            fmt::format("{} {}", terrain_.plan().name(), fmt::join(statement.words, " "));
        std::seed_seq seed(name.begin(), name.end());
        std::mt19937 random(seed);
        const auto share = [&] { return static_cast<double>(random() % 1000) / 1000; };

        const double every = statement.option("every", 8);
        if (every < 1)
            statement.fail("every= must be at least 1");
        const Span away = statement.span(1);
        const bool isRow = statement.has("row");
        std::vector<std::string> pictures(statement.words.begin() + 2, statement.words.end());
        if (isRow)
            std::ranges::shuffle(pictures, random);
        size_t placed = 0;
        for (const Side side : bothSides) {
            for (double slot = 0; concerns(statement, side) && slot + every / 2 < map_.columns;
                 slot += every) {
                const double column = slot + every * (isRow ? 0.5 : 0.15 + 0.7 * share());
                const double distance = std::lerp(away.from, away.to, share());
                const std::string& picture = pictures[(isRow ? placed++ : random()) % pictures.size()];
                const Point edge = {column, edgeAt(side, statement.has("straight") ? 0 : column).y};
                const Point spot = edge.raised(side == Side::Far ? distance : -distance);
                if (terrain_.plan().columnsOf(statement).holds(column) && (isRow || !isTakenByProp(spot)) &&
                    (side == Side::Near || !isBehindRaisedRoad(spot)))
                    addProp(statement, picture, spot, 0);
            }
        }
    }

    void addObjects(const Statement& statement)
    {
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
        // From far to near: until the race starts, the karts are drawn in this order and not by depth.
        constexpr std::pair<const char*, double> racers[] = {
            {"enemy3", 0.86}, {"enemy2", 0.63}, {"player", 0.4}, {"enemy1", 0.16}};

        const double x = start.number(0) - behindLine;
        const Span lanes = terrain_.sectionAt(x).lanes;
        terrain_.requireInMap(start, {{x - behindLine, x + behindLine}, lanes});
        for (const auto& [name, share] : racers) {
            // The placings go by column, so all four start in the one that the slanted line leaves free.
            const double lane = std::lerp(lanes.from, lanes.to, share);
            const Point middle = terrain_.project({x + 1 + lane - lanes.to, lane});
            map_.group("start_position")
                .objects.push_back({.position = {middle.x - 0.5, middle.y - 0.5},
                                    .size = {1, 1},
                                    .properties = {{"name", name}}});
        }
    }

    void addBackdropPosition(const Statement& backdrop)
    {
        const double row = terrain_.originRow() + backdrop.number(1) - backdrop.option("shift", 0) / tileSide;
        map_.group("bg_position").objects.push_back({.position = {0, row}});
    }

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

    double heightAt(const Place& place) const
    {
        return terrain_.levelAt(place.x, place.lane) - terrain_.sectionAt(place.x).base;
    }

    /// Whether something scattered there would crowd a prop that was placed by hand.
    bool isTakenByProp(Point spot) const
    {
        constexpr double elbowRoom = 1.5;
        for (const Statement& prop : terrain_.plan().all("prop")) {
            const double halfWidth = 0.5 * store_.artwork(prop.words.front(), prop).width / tileSide;
            for (const Place& place : prop.places(1)) {
                const Point foot = terrain_.project(place);
                if (std::abs(foot.x - spot.x) < halfWidth + elbowRoom && std::abs(foot.y - spot.y) < elbowRoom)
                    return true;
            }
        }
        return false;
    }

    /// The road is flat scenery and cannot hide a prop, which would seem to stand on it.
    bool isBehindRaisedRoad(Point spot) const
    {
        return std::ranges::any_of(terrain_.stretches(), [&](const Stretch& stretch) {
            const auto& [along, first, last] = stretch;
            const Point left = terrain_.project(along.from, first.lanes.to, first.level());
            const Point right = terrain_.project(along.to, last.lanes.to, last.level());
            return last.height > 0 && spot.y < right.y &&
                   Span{left.x, right.x}.grown(last.height).holds(spot.x);
        });
    }

    /// Where the foot of the road's edge crosses a column.
    Point edgeAt(Side side, double column) const
    {
        Point previous;
        for (const auto& [along, first, last] : terrain_.stretches()) {
            for (const Point point : {terrain_.project(along.from, first.edge(side), first.base),
                                      terrain_.project(along.to, last.edge(side), last.base)}) {
                if (point.x > column)
                    return {column,
                            std::lerp(previous.y, point.y, (column - previous.x) / (point.x - previous.x))};
                previous = point;
            }
        }
        return previous;
    }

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
        for (double x = std::floor(corner.x); x <= corner.x + 1.0 * art.width / tileSide; ++x) {
            for (double y = std::floor(corner.y); y <= corner.y + 1.0 * art.height / tileSide; ++y) {
                if (const Tile tile = map_.tileAt("height", static_cast<int>(x), static_cast<int>(y)))
                    heights.insert(tile.index);
            }
        }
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
                                                          {"scatter", &Placer::scatter},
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
    for (const std::map<std::string, Action>* actions : {&placing, &setting}) {
        for (const Statement& statement : terrain.plan().statements) {
            if (const auto found = actions->find(statement.verb); found != actions->end())
                (placer.*found->second)(statement);
        }
    }
}

} // namespace bake
