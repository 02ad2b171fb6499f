/*
 * Turns the XML text of a map into a filled `MapInfo`. The order of the steps matters: the grid
 * comes first, because layers are sized by it and objects are flipped by its height, then the
 * tilesets, because each layer's tiles are looked up in them. `readLayersOf` then walks the
 * layers, groups and object groups in file order. The first failure travels back up through the
 * `Result` values and ends the reading.
 */
#include "engine/tilemap/tmx_reader.h"

#include "engine/core/text.h"
#include "engine/tilemap/layer_data.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A missing attribute reads as empty text, so it matches none of the values asked for here.
bool hasValue(pugi::xml_node element, const char* attribute, std::string_view value)
{
    return element.attribute(attribute).value() == value;
}

/// "x,y x,y ..."
std::vector<Point> parsePoints(std::string_view text)
{
    const std::vector<std::string_view> numbers = split(text, ", ");
    std::vector<Point> points;
    // Takes the numbers in pairs and drops an odd one at the end. Adding to `i` rather than
    // subtracting from the size keeps an empty list from wrapping round.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        points.push_back({std::trunc(leadingFloat(numbers[i])), std::trunc(leadingFloat(numbers[i + 1]))});
    return points;
}

} // namespace

Result<void> TmxReader::read(std::string_view xml)
{
    // The nodes are only handles into this document, so it must live until the last of them has
    // been read.
    pugi::xml_document document;
    const Result<pugi::xml_node> root = parseXml(document, xml, "map", path_);
    if (!root)
        return root.failure();
    if (Result<void> grid = readGrid(*root); !grid)
        return grid;
    if (Result<void> tilesets = readTilesets(*root); !tilesets)
        return tilesets;
    readProperties(*root, map_.properties);
    return readLayersOf(*root, 0);
}

Result<void> TmxReader::readGrid(pugi::xml_node element)
{
    MapGrid& grid = map_.grid;
    const std::string orientation = element.attribute("orientation").as_string("orthogonal");
    if (orientation == "isometric")
        grid.orientation = MapOrientation::Isometric;
    else if (orientation == "hexagonal" || orientation == "staggered")
        grid.orientation = MapOrientation::Hexagonal;
    else if (orientation != "orthogonal")
        return Failure{path_, "unknown orientation \"" + orientation + "\""};

    grid.columns = intOf(element, "width");
    grid.rows = intOf(element, "height");
    grid.tileSize = sizeOf(element, "tilewidth", "tileheight");
    grid.staggersColumns = hasValue(element, "staggeraxis", "x");
    grid.staggersEven = hasValue(element, "staggerindex", "even");
    // Held between 0 and the longest side, so an odd value is corrected rather than refused.
    grid.hexSideLength = static_cast<float>(std::clamp(intOf(element, "hexsidelength"), 0, longestSide));

    isInfinite_ = intOf(element, "infinite") != 0;
    // The bounds of the chunks decide the grid of an infinite map, so they must be known before
    // the checks below.
    if (isInfinite_) {
        if (Result<void> bounds = readChunkBounds(element); !bounds)
            return bounds;
    }
    if (grid.columns < 1 || grid.rows < 1)
        return Failure{path_, "the map has no cells"};
    // Reached only with both sides positive, so two negative ones cannot pass as a positive
    // product. A grid of 4096 x 4096 is exactly at the limit and still allowed.
    if (cellCount(grid) > mostCells)
        return Failure{path_, "the map has too many cells"};
    if (!isSaneSize(grid.tileSize))
        return Failure{path_, "the map's tile size is out of range"};
    return {};
}

Result<void> TmxReader::readLayersOf(pugi::xml_node parent, int depth)
{
    // Each nested group is one more recursive call, so this limit also bounds the use of the
    // stack.
    if (depth > deepestNesting)
        return Failure{path_, "layer groups are nested too deeply"};

    for (const pugi::xml_node element : parent.children()) {
        // Starts as a success, which is what elements of other kinds and object groups leave it
        // as.
        Result<void> outcome;
        if (isNamed(element, "layer"))
            outcome = readTileLayer(element);
        else if (isNamed(element, "group"))
            outcome = readLayersOf(element, depth + 1);
        else if (isNamed(element, "objectgroup"))
            readObjectGroup(element);
        if (!outcome)
            return outcome;
    }
    return {};
}

Result<void> TmxReader::readTileLayer(pugi::xml_node element)
{
    // Counts this layer in before its cells are decoded. With 2048 x 2048 cells a map may have
    // four layers, and the fifth is refused.
    if (cellCount(map_.grid) * (std::ssize(map_.layers) + 1) > mostCells)
        return Failure{path_, "the map's layers have too many cells"};

    // The reference stays good because nothing else is added to the list before this method
    // returns.
    LayerInfo& layer = map_.layers.emplace_back();
    layer.name = element.attribute("name").value();
    readProperties(element, layer.properties);

    // The groups round a layer hide, fade and move it with them.
    float opacity = 1;
    // Climbs from the layer itself to the map element, which `read` has made sure is the root.
    // Offsets add up, with y turned upward, and opacities multiply.
    for (pugi::xml_node level = element; !isNamed(level, "map"); level = level.parent()) {
        layer.visible = layer.visible && !hasValue(level, "visible", "0");
        layer.offset += {floatOf(level, "offsetx"), -floatOf(level, "offsety")};
        opacity *= std::clamp(leadingFloat(level.attribute("opacity").as_string("1")), 0.0F, 1.0F);
    }
    // Rounded only once, at the end: a layer at 0.5 in a group at 0.5 gives 63.75, stored as 64.
    layer.opacity = static_cast<std::uint8_t>(std::lround(opacity * 255));

    Result<std::vector<Gid>> cells =
        isInfinite_
            ? readChunks(element.child("data"))
            : decodeLayerData(element.child("data"), static_cast<std::size_t>(cellCount(map_.grid)), path_);
    // The reason is wrapped again to name the layer, which the decoding code is not told.
    if (!cells)
        return Failure{path_, "layer \"" + layer.name + "\": " + cells.failure().reason};
    layer.cells = std::move(*cells);
    // `TileLayer` uses the tileset of each tile without testing for null, so no layer may get past
    // this check with an unknown GID.
    return checkTiles(layer);
}

Result<void> TmxReader::checkTiles(const LayerInfo& layer) const
{
    Gid lastChecked = 0;
    for (const Gid cell : layer.cells) {
        const Gid gid = cell & ~tileFlip::all;
        // Empty cells need no tileset, and a run of one tile is looked up once.
        if (gid == 0 || gid == lastChecked)
            continue;
        if (!map_.tilesetForGid(gid))
            return Failure{path_,
                           "layer \"" + layer.name + "\": tile " + std::to_string(gid) + " is in no tileset"};
        lastChecked = gid;
    }
    return {};
}

void TmxReader::readObjectGroup(pugi::xml_node element)
{
    auto* group = make<ObjectGroup>();
    group->name = element.attribute("name").value();
    readProperties(element, group->properties);
    for (const pugi::xml_node object : element.children("object"))
        group->objects.emplace_back(readObject(object));
    map_.objectGroups.emplace_back(group);
}

MapObject* TmxReader::readObject(pugi::xml_node element) const
{
    auto* object = make<MapObject>();
    Dictionary& properties = object->properties;
    // Only attributes that are present are copied, so a missing width leaves no key rather than a
    // zero.
    for (const char* key : {"name", "type", "width", "height"}) {
        if (const pugi::xml_attribute attribute = element.attribute(key))
            properties.set(key, attribute.value());
    }

    // The flip bits are dropped here: 2147483653, which is 5 with the horizontal bit, is stored as
    // "5".
    const Gid gid = element.attribute("gid").as_uint() & ~tileFlip::all;
    if (gid != 0)
        properties.set("gid", std::to_string(gid));

    // An object with neither gives a null node, whose attributes read as empty, so it ends up
    // without points.
    const pugi::xml_node line =
        element.child("polyline") ? element.child("polyline") : element.child("polygon");
    object->points = parsePoints(line.attribute("points").value());

    // The file places a tile by its bottom edge, a line by its origin, and the rest by their top edge.
    const float bottom =
        floatOf(element, "y") - objectShift_.y + (gid != 0 || line ? 0 : floatOf(element, "height"));
    // Without a shift the file's own text is kept, so the number is not reformatted.
    if (objectShift_.x == 0)
        properties.set("x", element.attribute("x").as_string("0"));
    else
        properties.set("x", Value(floatOf(element, "x") - objectShift_.x).asString());
    // Turns y upward, measured from the map's bottom. In a map 320 high, a box at y 64 with height
    // 32 has its bottom at 96 and gets 224.
    properties.set("y", Value(map_.grid.extent().height - bottom).asString());

    // Comes last, so a custom property that shares a name with one of the keys above is set after
    // it.
    readProperties(element, properties);
    return object;
}

void TmxReader::readProperties(pugi::xml_node element, Dictionary& properties)
{
    for (const pugi::xml_node property : element.child("properties").children("property")) {
        // Further properties are dropped without a failure, which bounds the memory that one
        // element can claim.
        if (properties.size() == mostKeys)
            return;
        // A text of several lines stands inside the element.
        properties.set(property.attribute("name").value(),
                       property.attribute("value").as_string(property.child_value()));
    }
}

int TmxReader::intOf(pugi::xml_node element, const char* attribute)
{
    // A missing attribute is handed on as empty text, not as null.
    return leadingInt(element.attribute(attribute).value());
}

float TmxReader::floatOf(pugi::xml_node element, const char* attribute)
{
    return leadingFloat(element.attribute(attribute).value());
}

Size TmxReader::sizeOf(pugi::xml_node element, const char* width, const char* height)
{
    return {static_cast<float>(intOf(element, width)), static_cast<float>(intOf(element, height))};
}

std::int64_t TmxReader::cellCount(const MapGrid& grid)
{
    // One side is widened before multiplying; 65536 x 65536 would not fit in 32 bits.
    return std::int64_t{grid.columns} * grid.rows;
}

bool TmxReader::isSaneSize(Size size)
{
    // The lower bound also keeps out zero and negative sides, which later divisions by a tile's
    // size could not take.
    return std::min(size.width, size.height) >= 1 && std::max(size.width, size.height) <= longestSide;
}

} // namespace engine
