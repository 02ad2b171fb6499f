#pragma once

#include "engine/files/xml.h"
#include "engine/tilemap/map_info.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Fills a `MapInfo` from TMX. It trusts no number in the file: each is checked before memory is set
/// aside for it. Layer groups are flattened and picture layers are skipped.
class TmxReader {
public:
    TmxReader(MapInfo& map, std::string path) : map_(map), path_(std::move(path)) {}

    /// After a failure the map is half filled and of no use.
    Result<void> read(std::string_view xml);

private:
    /// The longest side of a tile or of a tileset's picture, in pixels.
    static constexpr int longestSide = 8192;
    /// Over all the layers of a map: 64 MB of cells.
    static constexpr std::int64_t mostCells = std::int64_t{1} << 24;

    Result<void> readGrid(pugi::xml_node element);
    Result<void> readLayersOf(pugi::xml_node parent, int depth);
    Result<void> readTileLayer(pugi::xml_node element);
    Result<void> checkTiles(const LayerInfo& layer) const;
    void readObjectGroup(pugi::xml_node element);
    MapObject* readObject(pugi::xml_node element) const;

    // In tmx_reader_chunks.cpp.
    /// An infinite map keeps its layers in chunks. Its grid is the box round all of them.
    Result<void> readChunkBounds(pugi::xml_node mapElement);
    Result<std::vector<Gid>> readChunks(pugi::xml_node data) const;

    // In tmx_reader_tilesets.cpp.
    Result<void> readTilesets(pugi::xml_node mapElement);
    Result<void> readExternalTileset(const std::string& file, Gid firstGid);
    Result<void> readTileset(pugi::xml_node element, Gid firstGid, const std::string& file);
    /// The picture of a tileset that cuts one into a grid of tiles.
    static Result<void> readSheet(pugi::xml_node image, Tileset& tileset, const std::string& file);
    /// The pictures of a tileset whose every tile has one of its own.
    static Result<void> readCollection(pugi::xml_node element, Tileset& tileset, const std::string& file);
    /// As an <image> element gives it, or else as the picture at that path is.
    static Result<Size> pictureSizeOf(pugi::xml_node image, const std::string& path);

    // For all three files.
    /// Adds an element's custom properties, as texts.
    static void readProperties(pugi::xml_node element, Dictionary& properties);
    /// An attribute as a number, whatever the locale.
    static int intOf(pugi::xml_node element, const char* attribute);
    static float floatOf(pugi::xml_node element, const char* attribute);
    /// Two whole-number attributes.
    static Size sizeOf(pugi::xml_node element, const char* width, const char* height);
    static std::int64_t cellCount(const MapGrid& grid);
    static bool isSaneSize(Size size);

    MapInfo& map_;
    std::string path_;
    bool isInfinite_ = false;
    /// The cell of an infinite map's file that is the grid's top left.
    int firstColumn_ = 0;
    int firstRow_ = 0;
    /// Where that cell lies in the file's own coordinates for objects, which are moved to match.
    Point objectShift_;
};

} // namespace engine
