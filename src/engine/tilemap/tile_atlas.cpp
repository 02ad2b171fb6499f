#include "engine/tilemap/tile_atlas.h"

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/render/image.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace engine {
namespace {

/// The width of the frame round each tile, in pixels.
constexpr int frame = 1;

struct PixelBox {
    explicit PixelBox(const Rect& rect)
        : x(static_cast<int>(rect.origin.x)), y(static_cast<int>(rect.origin.y)),
          width(static_cast<int>(rect.size.width)), height(static_cast<int>(rect.size.height))
    {
    }

    int x, y, width, height;
};

/// Where the tile of that index lies in the atlas, inside its frame.
Rect slotOf(Gid index, Gid columns, Size tile)
{
    const Gid row = index / columns;
    return {{frame + static_cast<float>(index % columns) * (tile.width + 2 * frame),
             frame + static_cast<float>(row) * (tile.height + 2 * frame)},
            tile};
}

void copyFramed(const Image& picture, PixelBox tile, Image& atlas, PixelBox slot)
{
    for (int y = -frame; y < tile.height + frame; ++y) {
        const int fromY = tile.y + std::clamp(y, 0, tile.height - 1);
        for (int x = -frame; x < tile.width + frame; ++x)
            atlas.at(slot.x + x, slot.y + y) = picture.at(tile.x + std::clamp(x, 0, tile.width - 1), fromY);
    }
}

/// A blank atlas that reaches to the right of one slot and below another, with their frames.
Result<Image> blankAtlas(PixelBox lastInRow, PixelBox lastSlot, const std::string& file)
{
    const int width = lastInRow.x + lastInRow.width + frame;
    const int height = lastSlot.y + lastSlot.height + frame;
    if (std::max(width, height) > Image::maxSide)
        return Failure{file, "too many tiles for one texture"};
    return Image(width, height);
}

/// A collection's picture at the bottom left of a cell of the tiles' size. A tile without one is blank.
Result<Image> cellFor(const TileImage& tile, const PixelBox& cellBox)
{
    Image cell(cellBox.width, cellBox.height);
    if (tile.path.empty())
        return cell;
    const Result<std::string> path = Files::get().findAsset(tile.path);
    const Result<Image> picture = path ? Image::load(*path) : Result<Image>(path.failure());
    if (!picture)
        return picture.failure();
    const int shownWidth = std::min(picture->getWidth(), cellBox.width);
    const int shownHeight = std::min(picture->getHeight(), cellBox.height);
    for (int y = 0; y < shownHeight; ++y) {
        for (int x = 0; x < shownWidth; ++x)
            cell.at(x, cellBox.height - shownHeight + y) = picture->at(x, y);
    }
    return cell;
}

/// Each picture at the bottom left of a cell of the tiles' size, as if the collection were one picture.
Result<Image> buildCollectionAtlas(const Tileset& tileset)
{
    // The last row may be short.
    const auto columns = static_cast<Gid>(tileset.columns());
    Result<Image> atlas =
        blankAtlas(PixelBox(slotOf(columns - 1, columns, tileset.tileSize)),
                   PixelBox(slotOf(tileset.tileCount - 1, columns, tileset.tileSize)), tileset.image);
    if (!atlas)
        return atlas;

    const PixelBox cellBox(Rect({}, tileset.tileSize));
    for (Gid index = 0; index < tileset.tileCount; ++index) {
        const Result<Image> cell = cellFor(tileset.images[index], cellBox);
        if (!cell)
            return cell.failure();
        copyFramed(*cell, cellBox, *atlas, PixelBox(slotOf(index, columns, tileset.tileSize)));
    }
    return atlas;
}

Result<Image> buildAtlas(const Tileset& tileset)
{
    if (!tileset.images.empty())
        return buildCollectionAtlas(tileset);
    const Result<std::string> found = Files::get().findAsset(tileset.image);
    if (!found)
        return found.failure();
    const std::string& path = *found;
    const Result<Image> picture = Image::load(path);
    if (!picture)
        return picture.failure();

    const Gid lastIndex = tileset.tileCount - 1;
    const auto columns = static_cast<Gid>(tileset.columns());
    const PixelBox lastTile(tileset.rectForGid(tileset.firstGid + lastIndex));
    if (lastTile.x + lastTile.width > picture->getWidth() ||
        lastTile.y + lastTile.height > picture->getHeight())
        return Failure{path, "smaller than its tileset says"};

    // A picture cut into a grid has no short row.
    const PixelBox lastSlot(slotOf(lastIndex, columns, tileset.tileSize));
    Result<Image> atlas = blankAtlas(lastSlot, lastSlot, path);
    if (!atlas)
        return atlas;

    for (Gid index = 0; index <= lastIndex; ++index)
        copyFramed(*picture, PixelBox(tileset.rectForGid(tileset.firstGid + index)), *atlas,
                   PixelBox(slotOf(index, columns, tileset.tileSize)));
    if (tileset.transparentColor) {
        for (Rgba& pixel : atlas->getPixels())
            pixel.a = pixel.rgb() == *tileset.transparentColor ? 0 : pixel.a;
    }
    return atlas;
}

std::vector<bool> findOpaqueTiles(const Tileset& tileset, const Image& atlas)
{
    std::vector<bool> isOpaque;
    for (Gid index = 0; index < tileset.tileCount; ++index) {
        const PixelBox slot(slotOf(index, static_cast<Gid>(tileset.columns()), tileset.tileSize));
        isOpaque.push_back(atlas.isOpaqueIn(slot.x, slot.y, slot.width, slot.height));
    }
    return isOpaque;
}

/// The atlases that could not be built, so that each is tried and reported once.
struct FailedAtlases {
    std::set<std::string, std::less<>> keys;
};

} // namespace

/// The texture of an atlas, and what is known of its tiles.
class TileAtlas::Sheet : public Texture {
public:
    /// Null when the picture cannot be loaded.
    static Sheet* findOrBuild(const Tileset& tileset);

    using Texture::Texture;

    /// By index.
    std::vector<bool> isTileOpaque;
};

TileAtlas::Sheet* TileAtlas::Sheet::findOrBuild(const Tileset& tileset)
{
    TextureCache& cache = TextureCache::get();
    std::string key = fmt::format("{} as {}x{} tiles of {}x{}, margin {}, spacing {}", tileset.image,
                                  tileset.columns(), tileset.rows(), tileset.tileSize.width,
                                  tileset.tileSize.height, tileset.margin, tileset.spacing);
    // Two collections in one file share its name, so their pictures tell them apart.
    for (const TileImage& picture : tileset.images)
        key += ", " + picture.path;
    if (Texture* known = cache.find(key))
        return static_cast<Sheet*>(known);
    std::set<std::string, std::less<>>& failed = Stage::get().service<FailedAtlases>().keys;
    if (failed.contains(key))
        return nullptr;

    const auto source = [tileset] {
        Result<Image> atlas = buildAtlas(tileset);
        if (!atlas)
            logFailure("tilemap", atlas.failure());
        return atlas ? std::move(*atlas) : Image();
    };
    Image atlas = source();
    if (atlas.getPixels().empty()) {
        failed.insert(std::move(key));
        return nullptr;
    }

    std::vector<bool> opaqueTiles = findOpaqueTiles(tileset, atlas);
    auto* sheet = make<Sheet>(std::move(atlas), source, cache.getDefaultPixelFormat());
    sheet->isTileOpaque = std::move(opaqueTiles);
    cache.add(key, sheet);
    return sheet;
}

TileAtlas::TileAtlas(const Tileset& tileset)
    : tileset_(&tileset), columns_(static_cast<Gid>(tileset.columns())), texture_(Sheet::findOrBuild(tileset))
{
}

bool TileAtlas::isOpaque(Gid gid) const
{
    return texture_ && static_cast<const Sheet&>(*texture_).isTileOpaque[gid - tileset_->firstGid];
}

TilePicture TileAtlas::pictureOf(Gid cell) const
{
    const Gid index = (cell & ~tileFlip::all) - tileset_->firstGid;
    Rect rect = slotOf(index, columns_, tileset_->tileSize);

    // A diagonal flip is a quarter turn and then a vertical flip.
    const bool isDiagonal = (cell & tileFlip::diagonal) != 0;
    if (isDiagonal)
        std::swap(rect.size.width, rect.size.height);
    return {{rect, isDiagonal, {}, rect.size},
            (cell & tileFlip::horizontal) != 0,
            ((cell & tileFlip::vertical) != 0) != isDiagonal};
}

} // namespace engine
