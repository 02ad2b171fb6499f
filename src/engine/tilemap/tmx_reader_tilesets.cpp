/*
 * Reads a map's tilesets, written inline or in files of their own, into one list sorted by first
 * GID. Both kinds end in `readTileset`, which hands over to `readSheet` for a single picture cut
 * into tiles or to `readCollection` for one picture per tile. A collection is also given the
 * measures of an imaginary sheet, so it fills in the same fields as a real one. The first failure
 * ends the reading and is passed up, leaving the tilesets read so far in the list.
 */
#include "engine/tilemap/tmx_reader.h"

#include "engine/files/file_io.h"
#include "engine/render/image.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t mostTilesets = 256;
// Collection ids run from 0 to 4095. The same number stands in for a missing id, which is thereby
// refused.
constexpr Gid mostCollectionTiles = 4096;

/// "rrggbb", with or without a leading '#'.
std::optional<Color> parseColor(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    unsigned rgb = 0;
    // Empty text holds no digits and fails here, so a picture without a "trans" attribute gets no
    // transparent colour.
    if (std::from_chars(text.data(), text.data() + text.size(), rgb, 16).ec != std::errc())
        return std::nullopt;
    // Each cast keeps the low byte of its shift: "ff8000" gives 255, 128 and 0.
    return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb)};
}

/// Beside the file that names it; failing that, the name is left for the search paths.
std::string locatePicture(const std::string& file, const std::string& source)
{
    const std::string beside = pathBeside(file, source);
    return fileExists(beside) ? beside : source;
}

/// For old files, which do not say how large their pictures are.
Result<Size> measurePicture(const std::string& path)
{
    const Result<Image> image = Image::load(path);
    if (!image)
        return image.failure();
    return Size{static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight())};
}

} // namespace

Result<void> TmxReader::readTilesets(pugi::xml_node mapElement)
{
    for (const pugi::xml_node element : mapElement.children("tileset")) {
        const Gid firstGid = element.attribute("firstgid").as_uint(1);
        // GID 0 means no tile, and the flip bits of a GID say how a tile is turned, so a first GID
        // may use neither.
        if (firstGid == 0 || (firstGid & tileFlip::all) != 0)
            return Failure{path_, "a tileset's first GID is out of range"};
        if (map_.tilesets.size() == mostTilesets)
            return Failure{path_, "too many tilesets"};

        // The first GID is taken from the map even for an external tileset, because it differs
        // from map to map. Passing on the tileset's own file makes its picture names relative to
        // that file.
        const pugi::xml_attribute source = element.attribute("source");
        Result<void> outcome = source ? readExternalTileset(pathBeside(path_, source.value()), firstGid)
                                      : readTileset(element, firstGid, path_);
        if (!outcome)
            return outcome;
    }
    std::sort(map_.tilesets.begin(), map_.tilesets.end(),
              [](const Tileset& a, const Tileset& b) { return a.firstGid < b.firstGid; });
    return {};
}

Result<void> TmxReader::readExternalTileset(const std::string& file, Gid firstGid)
{
    const Result<std::string> xml = readFile(file);
    if (!xml)
        return xml.failure();
    // The root is only a handle into this document, which therefore has to live until
    // `readTileset` returns.
    pugi::xml_document document;
    const Result<pugi::xml_node> root = parseXml(document, *xml, "tileset", file);
    if (!root)
        return root.failure();
    return readTileset(*root, firstGid, file);
}

Result<void> TmxReader::readTileset(pugi::xml_node element, Gid firstGid, const std::string& file)
{
    // The reference stays valid because nothing below adds another tileset.
    Tileset& tileset = map_.tilesets.emplace_back();
    tileset.name = element.attribute("name").value();
    tileset.firstGid = firstGid;
    tileset.tileSize = sizeOf(element, "tilewidth", "tileheight");
    tileset.margin = static_cast<float>(intOf(element, "margin"));
    tileset.spacing = static_cast<float>(intOf(element, "spacing"));
    tileset.tileOffset = {floatOf(element.child("tileoffset"), "x"),
                          floatOf(element.child("tileoffset"), "y")};

    const auto failure = [&](const std::string& reason) {
        return Failure{file, "tileset \"" + tileset.name + "\": " + reason};
    };
    // Margin and spacing are tested one larger, so that their usual value of 0 is checked as 1.
    if (!isSaneSize(tileset.tileSize) || !isSaneSize({tileset.margin + 1, tileset.spacing + 1}))
        return failure("the tile size, margin or spacing is out of range");

    const pugi::xml_node image = element.child("image");
    // The first tile decides. A tileset with no picture in either place goes to `readSheet`, which
    // reports it.
    const bool isCollection = !image && element.child("tile").child("image");
    if (Result<void> pictures =
            isCollection ? readCollection(element, tileset, file) : readSheet(image, tileset, file);
        !pictures)
        return failure(pictures.failure().reason);

    // Properties are stored under the global id: tile 5 of a tileset that starts at 101 is found
    // at 106.
    for (const pugi::xml_node tile : element.children("tile"))
        readProperties(tile, map_.tileProperties[firstGid + tile.attribute("id").as_uint()]);
    return {};
}

Result<void> TmxReader::readSheet(pugi::xml_node image, Tileset& tileset, const std::string& file)
{
    if (!image.attribute("source"))
        return Failure{file, "it has no picture"};
    tileset.image = locatePicture(file, image.attribute("source").value());
    tileset.transparentColor = parseColor(image.attribute("trans").value());
    const Result<Size> size = pictureSizeOf(image, tileset.image);
    if (!size)
        return Failure{file, size.failure().message()};
    if (!isSaneSize(*size))
        return Failure{file, "the picture's size is out of range"};
    tileset.imageSize = *size;
    // `columns` and `rows` take no arguments and work from the tileset's own fields, so the sizes
    // have to be stored before this.
    tileset.tileCount = static_cast<Gid>(tileset.columns() * tileset.rows());
    return {};
}

Result<void> TmxReader::readCollection(pugi::xml_node element, Tileset& tileset, const std::string& file)
{
    for (const pugi::xml_node tile : element.children("tile")) {
        const pugi::xml_node image = tile.child("image");
        if (!image)
            continue;
        const Gid id = tile.attribute("id").as_uint(mostCollectionTiles);
        if (id >= mostCollectionTiles)
            return Failure{file, "a tile's id is out of range"};
        if (!image.attribute("source"))
            return Failure{file, "tile " + std::to_string(id) + " has no picture"};
        TileImage picture{locatePicture(file, image.attribute("source").value()), {}};
        const Result<Size> size = pictureSizeOf(image, picture.path);
        if (!size)
            return size.failure();
        if (!isSaneSize(*size) || size->width > tileset.tileSize.width ||
            size->height > tileset.tileSize.height)
            return Failure{file, "the picture of tile " + std::to_string(id) + " is larger than the tiles"};
        picture.size = *size;
        // Ids may have gaps and come in any order. Resizing fills the gaps with entries that have
        // no picture.
        if (id >= tileset.images.size())
            tileset.images.resize(id + 1);
        tileset.images[id] = std::move(picture);
    }

    tileset.image = file;
    tileset.tileCount = static_cast<Gid>(tileset.images.size());
    tileset.margin = tileset.spacing = 0;
    // Lays the tiles out in a nearly square sheet. If the highest id is 7, there are 8 places, so
    // 3 columns and 3 rows, and tiles of 32 by 32 make it 96 by 96. The count is at least 1 here,
    // since a collection's first tile has a picture, so the division below is sound.
    const auto columns = static_cast<float>(std::ceil(std::sqrt(static_cast<double>(tileset.tileCount))));
    const float rows = std::ceil(static_cast<float>(tileset.tileCount) / columns);
    tileset.imageSize = {columns * tileset.tileSize.width, rows * tileset.tileSize.height};
    return {};
}

Result<Size> TmxReader::pictureSizeOf(pugi::xml_node image, const std::string& path)
{
    // A declared size spares loading the picture.
    if (image.attribute("width"))
        return sizeOf(image, "width", "height");
    return measurePicture(path);
}

} // namespace engine
