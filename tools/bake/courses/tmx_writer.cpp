/*
 * Turns a map into TMX text, appended line by line to one string: properties, tilesets, layers,
 * then groups. The tilesets in use are numbered before anything refers to them, because layers and
 * objects store a tile as one global number that counts on from its tileset's first. Maps count y
 * upwards in tiles and TMX counts it downwards in points, so rows, objects and polylines are each
 * flipped as they are written.
 */
#include "bake/core/text.h"
#include "bake/courses/tiled_map.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <glib.h>
#include <utility>
#include <zlib.h>

namespace bake {
namespace {

long toPoints(double tiles)
{
    return std::lround(tiles * tileSide);
}

std::string escaped(std::string text)
{
    // The ampersand goes first, since a later turn would also escape the ampersands that the other
    // two replacements bring in.
    replaceAll(text, "&", "&amp;");
    replaceAll(text, "<", "&lt;");
    replaceAll(text, "\"", "&quot;");
    return text;
}

std::string zlibBase64(const std::vector<Bytef>& bytes)
{
    // Holds the capacity going in and the packed length coming out, so only the bytes really
    // written are encoded below.
    uLongf size = compressBound(bytes.size());
    std::vector<Bytef> packed(size);
    compress(packed.data(), &size, bytes.data(), bytes.size());
    const std::unique_ptr<gchar, decltype(&g_free)> text(g_base64_encode(packed.data(), size), g_free);
    return text.get();
}

class TmxWriter {
public:
    TmxWriter(const TiledMap& map, const std::vector<Tileset>& tilesets) : map_(map), tilesets_(tilesets) {}

    std::string write()
    {
        line(R"(<?xml version="1.0" encoding="UTF-8"?>)");
        line(R"(<map version="1.0" orientation="orthogonal" renderorder="right-down" width="{0}" )"
             R"(height="{1}" tilewidth="{2}" tileheight="{2}">)",
             map_.columns, map_.rows, tileSide);
        writeProperties(map_.properties);
        numberTilesets();
        for (const auto& [index, firstGid] : firstGids_)
            writeTileset(tilesets_[index], firstGid);
        for (const TileLayer& layer : map_.layers)
            writeLayer(layer);
        for (const ObjectGroup& group : map_.groups)
            writeGroup(group);
        line("</map>");
        // Moves the text out, so a writer serves for one call.
        return std::move(text_);
    }

private:
    template <typename... Arguments>
    void line(fmt::format_string<Arguments...> format, Arguments&&... arguments)
    {
        text_ += fmt::format(format, std::forward<Arguments>(arguments)...) + '\n';
    }

    // Collects the tilesets in use as keys, then gives each the first number after the tiles of
    // the one before, in order of index. If tilesets 0 and 2 are used and 0 has 10 tiles, they
    // start at 1 and 11, and tileset 1 is left out of the file.
    void numberTilesets()
    {
        const auto note = [this](Tile tile) {
            if (tile)
                firstGids_[tile.tileset] = 0;
        };
        for (const TileLayer& layer : map_.layers) {
            for (const std::vector<Tile>& row : layer.rows)
                std::for_each(row.begin(), row.end(), note);
        }
        for (const ObjectGroup& group : map_.groups) {
            for (const MapObject& object : group.objects)
                note(object.tile);
        }
        int next = 1;
        for (auto& [index, firstGid] : firstGids_)
            firstGid = std::exchange(next, next + tilesets_[index].tileCount());
    }

    // Zero stands for an empty cell, which is why the numbering starts at 1. Throws for a tileset
    // that numberTilesets() has not noted, so that must run first.
    int gidOf(Tile tile) const { return tile ? firstGids_.at(tile.tileset) + tile.index : 0; }

    void writeProperties(const Properties& properties)
    {
        if (properties.empty())
            return;
        line("<properties>");
        for (const auto& [name, value] : properties)
            line(R"( <property name="{}" value="{}"/>)", escaped(name), escaped(value));
        line("</properties>");
    }

    void writeTileset(const Tileset& tileset, int firstGid)
    {
        line(
            R"(<tileset firstgid="{}" name="{}" tilewidth="{}" tileheight="{}" tilecount="{}" columns="{}">)",
            firstGid, escaped(tileset.name), tileset.tileWidth, tileset.tileHeight, tileset.tileCount(),
            tileset.columns());
        if (tileset.offsetX != 0 || tileset.offsetY != 0)
            line(R"(<tileoffset x="{}" y="{}"/>)", tileset.offsetX, tileset.offsetY);
        line(R"(<image source="{}" width="{}" height="{}"/>)", escaped(tileset.image->file),
             tileset.image->pixels.width(), tileset.image->pixels.height());
        for (const auto& [index, properties] : tileset.tileProperties) {
            line(R"(<tile id="{}">)", index);
            writeProperties(properties);
            line("</tile>");
        }
        line("</tileset>");
    }

    void writeLayer(const TileLayer& layer)
    {
        std::vector<Bytef> bytes;
        // The bottom row is stored first but the file wants the top one first, hence the reverse
        // walk.
        for (auto row = layer.rows.rbegin(); row != layer.rows.rend(); ++row) {
            for (const Tile tile : *row) {
                const int gid = gidOf(tile);
                // Four bytes per cell, lowest first, whatever the machine's byte order: number 300
                // becomes 44, 1, 0, 0.
                for (const int shift : {0, 8, 16, 24})
                    bytes.push_back(static_cast<Bytef>(gid >> shift));
            }
        }
        line(R"(<layer name="{}" width="{}" height="{}">)", escaped(layer.name), map_.columns, map_.rows);
        writeProperties(layer.properties);
        line(R"(<data encoding="base64" compression="zlib">{}</data>)", zlibBase64(bytes));
        line("</layer>");
    }

    void writeGroup(const ObjectGroup& group)
    {
        line(R"(<objectgroup name="{}">)", escaped(group.name));
        writeProperties(group.properties);
        for (const MapObject& object : group.objects)
            writeObject(object);
        line("</objectgroup>");
    }

    void writeObject(const MapObject& object)
    {
        // A copy, because the name is taken out of it to become an attribute and must not appear
        // again among the properties.
        Properties properties = object.properties;
        std::string attributes;
        if (const auto name = properties.extract("name"))
            attributes += fmt::format(R"( name="{}")", escaped(name.mapped()));
        if (object.tile)
            attributes += fmt::format(R"( gid="{}")", gidOf(object.tile));

        // The file's y runs downward, and names a picture's bottom edge but a rectangle's top.
        const double y = object.position.y + (object.tile ? 0 : object.size.y);
        // In a map of 10 rows, a rectangle 3 high at y 2 has its top at 5 and is written as 160; a
        // picture there is written by its bottom edge, as 256.
        attributes += fmt::format(R"( x="{}" y="{}")", toPoints(object.position.x), toPoints(map_.rows - y));
        if (object.size != Point())
            attributes +=
                fmt::format(R"( width="{}" height="{}")", toPoints(object.size.x), toPoints(object.size.y));

        // Ids start at 1 and run on through all groups, so they are unique within the map.
        line(R"(<object id="{}"{}>)", ++objectCount_, attributes);
        writeProperties(properties);
        if (!object.points.empty())
            writePolyline(object.points);
        line("</object>");
    }

    void writePolyline(const Polyline& points)
    {
        std::vector<std::string> offsets;
        for (const Point& point : points) {
            // Relative to the first point, with y flipped: (1, 1) and (2.5, 2) give "0,0 48,-32".
            offsets.push_back(fmt::format("{},{}", toPoints(point.x - points.front().x),
                                          toPoints(points.front().y - point.y)));
        }
        line(R"(<polyline points="{}"/>)", fmt::join(offsets, " "));
    }

    const TiledMap& map_;
    const std::vector<Tileset>& tilesets_;
    /// By index into `tilesets_`, for those that the map uses.
    std::map<int, int> firstGids_;
    int objectCount_ = 0;
    std::string text_;
};

} // namespace

std::string toTmx(const TiledMap& map, const std::vector<Tileset>& tilesets)
{
    return TmxWriter(map, tilesets).write();
}

} // namespace bake
