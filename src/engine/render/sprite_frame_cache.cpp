#include "engine/render/sprite_frame_cache.h"

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"

#include <algorithm>

namespace engine {

namespace {

/// Of a placeholder frame, for a picture whose size nobody knows.
constexpr float placeholderSide = 64;

bool liesInside(const FrameLayout& layout, const Texture& texture)
{
    const TexCoords coords = texture.coordsOf(layout.rect, layout.isRotated);
    const Point farCorner = layout.isRotated ? coords.topRight : coords.bottomRight;
    return farCorner.x <= 1 && farCorner.y <= 1;
}

/// A packer trims a frame from a whole that it cut out of the picture, so no whole is larger than that.
bool isNoLargerThan(const FrameLayout& layout, const Texture& texture)
{
    const Size picture = texture.getSize();
    return layout.originalSize.width <= picture.width && layout.originalSize.height <= picture.height;
}

/// The size that a picture needs for every frame of the sheet to lie inside it.
Size extentOf(const SpriteSheet& sheet)
{
    Size extent;
    for (const SpriteSheet::Entry& entry : sheet.entries) {
        const Rect& rect = entry.layout.rect;
        const Size stored = entry.layout.isRotated ? Size{rect.size.height, rect.size.width} : rect.size;
        extent.width = std::max(extent.width, rect.origin.x + stored.width);
        extent.height = std::max(extent.height, rect.origin.y + stored.height);
    }
    return extent;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::get()
{
    return Stage::get().service<SpriteFrameCache>();
}

Result<void> SpriteFrameCache::loadSheet(std::string_view file)
{
    if (loadedSheets_.contains(file))
        return {};
    if (const auto failed = failedSheets_.find(file); failed != failedSheets_.end())
        return failed->second;
    Result<void> outcome = addFramesOf(std::string(file));
    if (outcome) {
        loadedSheets_.emplace(file);
    } else {
        logFailure("sheet", outcome.failure());
        failedSheets_.emplace(file, outcome.failure());
    }
    return outcome;
}

void SpriteFrameCache::add(std::string_view name, SpriteFrame* frame)
{
    frames_[std::string(name)] = frame;
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const
{
    const auto found = frames_.find(name);
    return found != frames_.end() ? found->second.get() : nullptr;
}

SpriteFrame* SpriteFrameCache::findOrPlaceholder(std::string_view name)
{
    if (SpriteFrame* frame = find(name); frame || failedSheets_.empty())
        return frame;
    log(LogPriority::Error, "sheet", "no sheet that could be loaded has the frame " + std::string(name));
    // A texture of its own, so that the frame is told apart from the others that stand in.
    Texture* texture =
        Texture::createPlaceholder(static_cast<int>(placeholderSide), static_cast<int>(placeholderSide));
    SpriteFrame* frame = SpriteFrame::create(texture, Rect{{}, texture->getSize()});
    add(name, frame);
    return frame;
}

Result<void> SpriteFrameCache::addFramesOf(const std::string& file)
{
    const Result<Dictionary> root = Files::get().readAssetDictionary(file);
    if (!root)
        return root.failure();
    const Result<SpriteSheet> sheet = SpriteSheet::parse(*root, file);
    if (!sheet)
        return sheet.failure();
    TextureCache& textures = TextureCache::get();
    Texture* texture = textures.load(sheet->textureFile);
    if (texture && textures.isPlaceholder(texture))
        texture = textures.growPlaceholder(sheet->textureFile, extentOf(*sheet));
    if (!texture)
        return Failure{file, "its picture " + sheet->textureFile + " cannot be loaded"};

    std::vector<std::string> faults = sheet->faults;
    // A picture that stands in is as large as the frames' rectangles, which says nothing of their wholes.
    const bool isRealPicture = !textures.isPlaceholder(texture);
    for (const SpriteSheet::Entry& entry : sheet->entries) {
        if (!liesInside(entry.layout, *texture))
            faults.push_back("the frame " + entry.name + " reaches outside the picture");
        else if (isRealPicture && !isNoLargerThan(entry.layout, *texture))
            faults.push_back("the frame " + entry.name + " is larger as a whole than the picture");
        else
            add(entry.name, SpriteFrame::create(texture, entry.layout));
    }
    if (faults.empty())
        return {};
    const std::size_t others = faults.size() - 1;
    return Failure{file, faults.front() + (others == 0 ? ""
                                                       : ", and " + std::to_string(others) +
                                                             " other frames cannot be shown either")};
}

} // namespace engine
