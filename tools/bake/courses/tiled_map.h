#pragma once

#include "bake/courses/statement.h"
#include "bake/pictures/image.h"

#include <cstdint>
#include <memory>

namespace bake {

/// The side of a tile, and the height of a step, in points.
constexpr int tileSide = 32;

/// A spot on a map, in tiles from its bottom-left corner.
struct Point {
    double x = 0;
    double y = 0;

    Point raised(double tiles) const { return {x, y + tiles}; }
    bool operator==(const Point&) const = default;
};

using Polyline = std::vector<Point>;

/// A picture file. Tilesets of different tile sizes may share one.
struct TileImage {
    std::string file;
    Image pixels;
};

struct Tileset {
    std::string name;
    std::shared_ptr<TileImage> image;
    int tileWidth = tileSide;
    int tileHeight = tileSide;
    /// How far a tile is drawn from its cell, in points to the right and down.
    int offsetX = 0;
    int offsetY = 0;
    std::map<int, Properties> tileProperties = {};

    int columns() const { return image->pixels.width() / tileWidth; }
    int tileCount() const { return columns() * (image->pixels.height() / tileHeight); }
};

/// One tile of the course's tilesets, or none.
struct Tile {
    std::int16_t tileset = -1;
    std::int16_t index = 0;

    explicit operator bool() const { return tileset >= 0; }
};

struct TileLayer {
    std::string name;
    Properties properties;
    /// By row, then column; row 0 is the bottom one.
    std::vector<std::vector<Tile>> rows;
};

/// A point, a rectangle (it has a size), a polyline (it has points) or a picture (it has a tile).
struct MapObject {
    /// Its bottom-left corner, or a polyline's first point.
    Point position = {};
    Point size = {};
    Polyline points = {};
    Tile tile = {};
    Properties properties = {};
};

struct ObjectGroup {
    std::string name;
    Properties properties;
    std::vector<MapObject> objects;
};

/// A map as the game and the Tiled editor read it.
struct TiledMap {
    int columns = 0;
    int rows = 0;
    Properties properties = {};
    std::vector<TileLayer> layers = {};
    std::vector<ObjectGroup> groups = {};

    /// These add an empty one, after all others, if there is none of that name.
    TileLayer& layer(const std::string& name);
    ObjectGroup& group(const std::string& name);

    void addPolyline(const std::string& groupName, const Polyline& points, const Properties& settings = {});
    /// None where there is no such layer or cell.
    Tile tileAt(const std::string& layerName, int column, int row) const;
};

/// The text of the map's TMX file, with those of the tilesets that it uses.
std::string toTmx(const TiledMap& map, const std::vector<Tileset>& tilesets);

} // namespace bake
