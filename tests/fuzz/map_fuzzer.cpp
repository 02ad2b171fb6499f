/*
 * Feeds arbitrary text to the map reader and uses what it accepts: a rejected map ends the run
 * quietly, while an accepted one is built whole and then layer by layer.
 */
#include "fuzz/fuzzer.h"

#include "engine/files/files.h"
#include "engine/tilemap/tile_layer.h"
#include "engine/tilemap/tile_map.h"

using namespace engine;

namespace {

void useLayer(MapInfo& map, const LayerInfo& info)
{
    // The product is taken in a wider type, since columns times rows may exceed an int.
    fuzz::require(std::ssize(info.cells) == std::ptrdiff_t{map.grid.columns} * map.grid.rows);
    TileLayer& layer = *TileLayer::create(&map, info);
    const std::vector<int> keys = layer.getTileKeys();
    if (keys.empty())
        return;
    // With 5 columns, key 7 is column 2 of row 1. A layer with a single tile visits it twice.
    for (const int key : {keys.front(), keys.back()}) {
        const int column = key % layer.getColumns();
        const int row = key / layer.getColumns();
        fuzz::require(map.tilesetForGid(layer.getGid(column, row)) != nullptr);
        layer.getTileSprite(column, row);
    }
}

void readMap(std::string_view text)
{
    const auto map = MapInfo::parse(text, Files::get().assetPath("map.tmx"));
    if (!map)
        return;
    TileMap::create(*map)->getContentSize();
    (*map)->grid.cellsWithOriginIn({{}, winSize()});
    for (const LayerInfo& layer : (*map)->layers)
        useLayer(**map, layer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::run(data, size, readMap);
}
