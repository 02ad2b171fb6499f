#include "engine/render/texture_cache.h"

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/render/image.h"
#include "engine/scene/stage.h"

namespace engine {

namespace {

Image readPicture(const std::string& path)
{
    Result<Image> image = Image::load(path);
    if (image)
        return std::move(*image);
    logFailure("texture", image.failure());
    return {};
}

} // namespace

TextureCache& TextureCache::get()
{
    return Stage::get().service<TextureCache>();
}

Texture* TextureCache::load(std::string_view file)
{
    return load(file, defaultFormat_);
}

Texture* TextureCache::load(std::string_view file, PixelFormat format)
{
    Texture* texture = find(file);
    if (!texture)
        texture =
            Texture::create([path = Files::get().assetPath(file)] { return readPicture(path); }, format);
    if (texture && !pathOfName_.contains(file))
        add(file, texture);
    return texture;
}

Texture* TextureCache::find(std::string_view file) const
{
    const auto known = pathOfName_.find(file);
    const auto found =
        known != pathOfName_.end() ? byPath_.find(known->second) : byPath_.find(Files::get().assetPath(file));
    return found != byPath_.end() ? found->second.get() : nullptr;
}

void TextureCache::add(std::string_view file, Texture* texture)
{
    if (!texture)
        return;
    const std::string path = Files::get().assetPath(file);
    byPath_[path] = texture;
    pathOfName_[std::string(file)] = path;
}

void TextureCache::remove(const Texture* texture)
{
    std::erase_if(byPath_, [texture](const auto& entry) { return entry.second.get() == texture; });
    forgetDeadNames();
}

void TextureCache::removeUnused()
{
    std::erase_if(byPath_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
    forgetDeadNames();
}

void TextureCache::forgetDeadNames()
{
    std::erase_if(pathOfName_, [this](const auto& entry) { return !byPath_.contains(entry.second); });
}

} // namespace engine
