/*
 * Turns file names into shared textures. A request is answered from the textures already held,
 * then from the placeholders of files that failed before, and only then by decoding the file.
 * Names lead to paths and paths to textures, so two names for one file share one texture, and
 * dropping a texture means dropping its names too. Placeholders live in a map of their own, which
 * `remove` and `removeUnused` leave alone.
 */
#include "engine/render/texture_cache.h"

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/render/image.h"
#include "engine/scene/stage.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::string_view logTag = "texture";
/// Large enough to be seen and touched, small enough not to cover a screen.
constexpr int placeholderSide = 64;

Result<Image> readPicture(const Result<std::string>& path)
{
    if (!path)
        return path.failure();
    Result<Image> image = Image::load(*path);
    // Treated as a failure, so that `load` has one case to handle and never builds a texture
    // without pixels.
    if (image && image->getPixels().empty())
        return Failure{*path, "the picture is empty"};
    return image;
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
    if (Texture* texture = find(file))
        return texture;
    const Result<std::string> path = Files::get().findAsset(file);
    // A file that was not found has a key too: the one named in its failure.
    if (const auto known = placeholderOfPath_.find(pathOf(path)); known != placeholderOfPath_.end())
        return known->second;

    Result<Image> image = readPicture(path);
    if (!image) {
        logFailure(logTag, image.failure());
        Texture* placeholder = Texture::createPlaceholder(placeholderSide, placeholderSide);
        placeholderOfPath_[pathOf(path)] = placeholder;
        return placeholder;
    }
    // Holds the path and not the pixels, as it may run long after this call. The file can have
    // gone by then, and a source can report that only through an empty image.
    const auto reread = [found = *path] {
        Result<Image> again = Image::load(found);
        if (again)
            return std::move(*again);
        logFailure(logTag, again.failure());
        return Image();
    };
    Texture* texture = make<Texture>(std::move(*image), reread, format);
    add(file, texture);
    return texture;
}

bool TextureCache::isPlaceholder(const Texture* texture) const
{
    return std::any_of(placeholderOfPath_.begin(), placeholderOfPath_.end(),
                       [texture](const auto& entry) { return entry.second.get() == texture; });
}

Texture* TextureCache::growPlaceholder(std::string_view file, Size size)
{
    const auto known = placeholderOfPath_.find(pathOf(Files::get().findAsset(file)));
    if (known == placeholderOfPath_.end())
        return nullptr;
    const Size now = known->second->getSize();
    // Each side grows on its own and never shrinks: 64 by 64, asked for 100.5 by 20, becomes 101
    // by 64.
    if (now.width < size.width || now.height < size.height)
        known->second =
            Texture::createPlaceholder(static_cast<int>(std::ceil(std::max(now.width, size.width))),
                                       static_cast<int>(std::ceil(std::max(now.height, size.height))));
    return known->second;
}

std::string TextureCache::pathOf(const Result<std::string>& found)
{
    return found ? *found : found.failure().file;
}

Texture* TextureCache::find(std::string_view file) const
{
    const auto known = pathOfName_.find(file);
    // A name that `add` has not recorded is searched for on each call, even when its texture is
    // already held under another name.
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
    // The map's own `Ref` accounts for the one. A raw pointer got from `load` adds nothing to the
    // count.
    std::erase_if(byPath_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
    forgetDeadNames();
}

void TextureCache::forgetDeadNames()
{
    // Has to follow each erasure from `byPath_`, or a name would stay tied to its old path even
    // when the search would now lead elsewhere.
    std::erase_if(pathOfName_, [this](const auto& entry) { return !byPath_.contains(entry.second); });
}

} // namespace engine
