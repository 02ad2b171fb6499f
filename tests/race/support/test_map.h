#pragma once

#include "engine/core/geometry.h"

#include <map>
#include <string>
#include <vector>

namespace support {

/// A small course map, described in code. Everything is in points from its bottom-left corner; an area
/// means the tiles whose centres it holds. It starts as level ground with nothing on it.
class TestMap {
public:
    using Properties = std::map<std::string, std::string>;

    static constexpr int tileSize = 32;
    /// The picture of its tile layers: a row of tiles, the first of which is the height of the ground.
    static constexpr const char* tilesImage = "test_tiles.png";
    static constexpr int tileCount = 32;
    /// The picture that its tile objects show, unless they name another.
    static constexpr const char* thingImage = "test_thing.png";
    static constexpr engine::Size thingSize{128, 64};

    explicit TestMap(int columns = 150, int rows = 20);

    // Tiles

    /// Fills an area of a layer with the tile of that index; -1 clears it.
    TestMap& tiles(const std::string& layer, const engine::Rect& area, int index = 0);
    /// The one tile that holds the point.
    TestMap& tile(const std::string& layer, engine::Point position, int index = 0);
    /// A property of the tile of that index, in whichever layer.
    TestMap& tileProperty(int index, const std::string& key, const std::string& value);
    TestMap& pit(const engine::Rect& area) { return tiles("height", area, -1); }

    // Objects

    TestMap& line(const std::string& group, const std::vector<engine::Point>& points,
                  Properties properties = {});
    /// A line from the map's bottom to its top.
    TestMap& lineAcross(const std::string& group, float x, Properties properties = {});
    /// Lines across, close enough together for a kart between `left` and `right` to always touch one.
    TestMap& surface(const std::string& group, float left, float right);
    TestMap& box(const std::string& group, const engine::Rect& area, Properties properties = {});
    /// Shows `thingImage`.
    TestMap& thing(const std::string& group, engine::Point corner, Properties properties = {});
    /// Shows a tile of one of the game's pictures.
    TestMap& thing(const std::string& group, engine::Point corner, const std::string& image,
                   engine::Size tile, int index = 0, Properties properties = {});
    TestMap& groupProperty(const std::string& group, const std::string& key, const std::string& value);
    TestMap& property(const std::string& key, const std::string& value);

    // What a race is made of

    /// `name` is "player", "enemy1", "enemy2" or "enemy3".
    TestMap& racer(const std::string& name, engine::Point center);
    /// Adds points to "navi0", "navi1" or "navi2".
    TestMap& route(const std::string& name, const std::vector<engine::Point>& points);
    /// A raised block. `base` is its near edge and its depth; it slants up and to the left from there.
    TestMap& block(const engine::Rect& base, int height);

    std::string toTmx() const;

private:
    struct Group {
        std::string name;
        Properties properties;
        std::string objects;
    };

    struct Picture {
        std::string image;
        engine::Size tile;
    };

    Group& groupNamed(const std::string& name);
    TestMap& addObject(const std::string& group, engine::Point anchor, const std::string& attributes,
                       const std::string& content);
    void outline(const std::string& group, const engine::Rect& base, int height);
    std::string tilesetsXml() const;

    int columns_;
    int rows_;
    Properties properties_;
    std::string tilePropertiesXml_;
    /// The GIDs of each layer, from the top row down.
    std::map<std::string, std::vector<int>> layers_;
    std::vector<Group> groups_;
    std::vector<Picture> pictures_;
};

} // namespace support
