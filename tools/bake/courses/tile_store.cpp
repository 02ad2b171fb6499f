/*
 * Hands out tiles and gathers the tilesets and images behind them for all the maps of a course. A
 * request first looks in a cache by name or by pixels, and only a new one adds a tileset or paints
 * into a shared image. A tile refers to its tileset by position in one list, so that list may only
 * grow until finish() gives it away. The shared images start at full size and are cropped at the
 * end.
 */
#include "bake/courses/tile_store.h"

#include "bake/courses/canvas.h"
#include "bake/courses/terrain.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace bake {
namespace {

/// Tiles a side. It leaves room for the border that the game gives each tile when it loads them.
constexpr int paintedSheetSide = 56;
constexpr int propsWidth = 1024;

// "fence#2" gives "fence". Without a number, find returns npos and the whole name remains.
std::string withoutTileNumber(const std::string& picture)
{
    return picture.substr(0, picture.find('#'));
}

std::shared_ptr<TileImage> makeImage(const std::string& name, Image pixels)
{
    return std::make_shared<TileImage>(TileImage{name + ".png", std::move(pixels)});
}

// Keeps the top rows, copied as one block, so the width must stay the same and the height must not
// exceed the image's.
void cropToHeight(Image& image, int height)
{
    Image cropped(image.width(), height);
    std::copy_n(&image.at(0, 0), image.width() * height, &cropped.at(0, 0));
    image = std::move(cropped);
}

// The tile size is settled before the foot, which is derived from it: the middle of the bottom
// edge, or the tile's centre if "centred" is set. An explicit foot= overrides both. If several
// settings name one picture, the foot and the oblique flag come from the last, while a tile size
// from an earlier one stays.
void applySetting(const Statement& setting, Artwork& art)
{
    if (setting.has("tile")) {
        const auto [width, height] = setting.pair("tile", 'x');
        if (std::min(width, height) < 1 || width > art.image.width() || height > art.image.height())
            setting.fail("the picture holds no tile of that size");
        art.width = static_cast<int>(width);
        art.height = static_cast<int>(height);
        art.isSheet = true;
    }
    art.foot = {art.width / 2.0, setting.has("centred") ? art.height / 2.0 : 0};
    if (setting.has("foot"))
        std::tie(art.foot.x, art.foot.y) = setting.pair("foot", ',');
    art.isOblique = setting.has("oblique");
}

} // namespace

// The shelf is held by reference and must outlive the store. The image for props takes its name
// from name_, which is declared earlier and so is ready by then.
TileStore::TileStore(std::string name, const PictureShelf& shelf, Statements settings)
    : name_(std::move(name)), shelf_(shelf), settings_(std::move(settings)),
      props_(makeImage(name_ + "_props", Image(propsWidth, maxImageSide)))
{
}

// A picture is rendered and its settings applied on first use only. The reference returned stays
// valid as others are added, since a map does not move its entries.
const Artwork& TileStore::artwork(const std::string& picture, const Statement& user)
{
    const std::string name = withoutTileNumber(picture);
    if (const auto found = artworks_.find(name); found != artworks_.end())
        return found->second;
    if (!shelf_.contains(name))
        user.fail(fmt::format("there is no picture {}.svg", name));

    Artwork art;
    art.image = shelf_.at(name).svg.render();
    art.width = art.image.width();
    art.height = art.image.height();
    art.foot = {art.width / 2.0, 0};
    for (const Statement& setting : settings_) {
        if (setting.words.front() == name)
            applySetting(setting, art);
    }
    return artworks_[name] = std::move(art);
}

Tile TileStore::addTileset(Tileset tileset, int index)
{
    tilesets_.push_back(std::move(tileset));
    return {static_cast<std::int16_t>(tilesets_.size() - 1), static_cast<std::int16_t>(index)};
}

Tile TileStore::layerTile(const std::string& picture, const Statement& user)
{
    const std::string name = withoutTileNumber(picture);
    const Artwork& art = artwork(name, user);
    if (!layerTiles_.contains(name)) {
        // The offset brings the foot to the middle of the cell: a foot 10 points right of half a
        // tileSide moves the picture 10 points left. Only a sheet keeps its bare name; other
        // images begin with the course's.
        layerTiles_[name] = addTileset({name, makeImage(art.isSheet ? name : name_ + '_' + name, art.image),
                                        art.width, art.height, static_cast<int>(tileSide / 2.0 - art.foot.x),
                                        static_cast<int>(art.foot.y)});
    }
    // A copy, so that the cached tile keeps index 0 while this one gets the number after the "#".
    Tile tile = layerTiles_[name];
    const int index = picture == name ? 0 : std::atoi(picture.c_str() + name.size() + 1);
    if (index < 0 || index >= tilesets_[tile.tileset].tileCount())
        user.fail(fmt::format("{} has no tile {}", name, index));
    tile.index = static_cast<std::int16_t>(index);
    return tile;
}

// A tileset is a grid, so a prop lies at a multiple of its own size and gets a tileset of that size.
TileStore::Box TileStore::findRoomForProp(const Artwork& art, const Statement& user) const
{
    // Tries the grid row by row and takes the first free box. A prop 100 wide has ten columns,
    // starting at 0, 100 and so on up to 900, and the 24 pixels left over stay out of its reach.
    for (int top = 0; top + art.height <= maxImageSide; top += art.height) {
        for (int left = 0; left + art.width <= propsWidth; left += art.width) {
            const Box box = {left, top, left + art.width, top + art.height};
            const auto overlaps = [&](const Box& other) {
                return box.left < other.right && other.left < box.right && box.top < other.bottom &&
                       other.top < box.bottom;
            };
            if (std::ranges::none_of(propBoxes_, overlaps))
                return box;
        }
    }
    user.fail(fmt::format("the course's props do not fit in {}x{} pixels", propsWidth, maxImageSide));
}

Tile TileStore::objectTile(const std::string& picture, const Statement& user)
{
    const Artwork& art = artwork(picture, user);
    // Tiles of sheets keep their own image, so they share the tileset that layers use.
    if (art.isSheet || picture != withoutTileNumber(picture))
        return layerTile(picture, user);
    if (!objectTiles_.contains(picture)) {
        const Box box = propBoxes_.emplace_back(findRoomForProp(art, user));
        props_->pixels.paste(art.image, box.left, box.top);
        // Counts the boxes of this size before it, row by row. A prop of 100x50 at left 300, top
        // 100 has 2 * 10 + 3 = 23. Cropping the height later leaves this index valid, while
        // another width would not.
        const int index = box.top / art.height * (propsWidth / art.width) + box.left / art.width;
        objectTiles_[picture] = addTileset({picture, props_, art.width, art.height}, index);
    }
    return objectTiles_[picture];
}

// The first call paints one tile for each height from 0 to maxHeight in a single row, so the
// height itself is the index and must lie in that range.
Tile TileStore::heightTile(int height)
{
    if (!heights_) {
        // Only an editor and the preview show these: the higher, the redder.
        Image image((maxHeight + 1) * tileSide, tileSide);
        for (int step = 0; step <= maxHeight; ++step) {
            // The square root spreads the low steps apart: step 2 of 8 already has half the red.
            const auto red = static_cast<std::uint8_t>(255 * std::sqrt(1.0 * step / maxHeight));
            const Pixel colour = {red, 60, static_cast<std::uint8_t>(255 - red), 90};
            image.paste(Image(tileSide - 2, tileSide - 2, colour), step * tileSide + 1, 1);
        }
        heights_ = addTileset({"heights", makeImage(name_ + "_heights", std::move(image))});
    }
    return {heights_.tileset, static_cast<std::int16_t>(height)};
}

Tile TileStore::paintedTile(std::string_view pixels, const Properties& properties)
{
    // The properties are part of the key, so equal pixels that behave differently get tiles of
    // their own. The map is sorted, so equal sets give equal keys.
    std::string key(pixels);
    for (const auto& [name, value] : properties)
        key += name + '=' + value + '\n';
    Tile& tile = painted_[std::move(key)];
    if (tile)
        return tile;

    // The index moves on only if there is a sheet already. At 56 * 56 = 3136 the sheet is full,
    // and the new one starts again at 0.
    if (!lastPainted_ || ++lastPainted_.index == paintedSheetSide * paintedSheetSide) {
        const std::string name = fmt::format("{}_tiles{}", name_, tilesets_.size());
        const int side = paintedSheetSide * tileSide;
        lastPainted_ = addTileset({name, makeImage(name, Image(side, side))});
    }
    // Fetched only now, because adding a tileset can move the others in memory.
    Tileset& sheet = tilesets_[lastPainted_.tileset];
    sheet.image->pixels.paste(Canvas::imageOfCell(pixels), lastPainted_.index % paintedSheetSide * tileSide,
                              lastPainted_.index / paintedSheetSide * tileSide);
    if (!properties.empty())
        sheet.tileProperties[lastPainted_.index] = properties;
    return tile = lastPainted_;
}

std::vector<Tileset> TileStore::finish()
{
    if (lastPainted_) {
        // Only the last painted sheet can have empty rows, as a new one begins when the one before
        // is full. Index 56 is the first tile of the second row and gives 2 rows.
        const int rows = lastPainted_.index / paintedSheetSide + 1;
        cropToHeight(tilesets_[lastPainted_.tileset].image->pixels, rows * tileSide);
    }
    // All prop tilesets share this image, so one crop, down to the lowest box, serves them all.
    if (!propBoxes_.empty())
        cropToHeight(props_->pixels, std::ranges::max(propBoxes_, {}, &Box::bottom).bottom);
    return std::move(tilesets_);
}

} // namespace bake
