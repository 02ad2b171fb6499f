#include "engine/render/sprite_frame_cache.h"

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"

namespace engine {

namespace {

bool liesInside(const FrameLayout& layout, const Texture& texture)
{
    const TexCoords coords = texture.coordsOf(layout.rect, layout.isRotated);
    const Point farCorner = layout.isRotated ? coords.topRight : coords.bottomRight;
    return farCorner.x <= 1 && farCorner.y <= 1;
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
    Result<void> outcome = addFramesOf(std::string(file));
    if (outcome)
        loadedSheets_.emplace(file);
    else
        logFailure("sheet", outcome.failure());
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

Result<void> SpriteFrameCache::addFramesOf(const std::string& file)
{
    const Result<Dictionary> root = Files::get().readAssetDictionary(file);
    if (!root)
        return root.failure();
    const Result<SpriteSheet> sheet = SpriteSheet::parse(*root, file);
    if (!sheet)
        return sheet.failure();
    Texture* texture = TextureCache::get().load(sheet->textureFile);
    if (!texture)
        return Failure{file, "its picture " + sheet->textureFile + " cannot be loaded"};

    for (const SpriteSheet::Entry& entry : sheet->entries) {
        if (!liesInside(entry.layout, *texture))
            return Failure{file, "the frame " + entry.name + " reaches outside the picture"};
    }
    for (const SpriteSheet::Entry& entry : sheet->entries)
        add(entry.name, SpriteFrame::create(texture, entry.layout));
    return {};
}

} // namespace engine
