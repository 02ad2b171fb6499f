#pragma once

#include "engine/core/result.h"
#include "engine/render/texture.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// One texture for each picture file, however many show it.
class TextureCache {
public:
    static TextureCache& get();

    /// Looks for the file along the search paths. A file that cannot be read is named in the log once, and
    /// gets a placeholder from then on, so that whatever shows it still has a size and can be touched.
    Texture* load(std::string_view file);
    /// As `load`, in a format other than the default. A texture that is already loaded stays as it is.
    Texture* load(std::string_view file, PixelFormat format);
    /// Null unless the file is loaded.
    Texture* find(std::string_view file) const;
    /// Whether this is the placeholder of a file that cannot be read.
    bool isPlaceholder(const Texture* texture) const;
    /// Makes the placeholder of a file that cannot be read at least that large, for a sheet whose frames must
    /// lie inside it. What was loaded before keeps the smaller one.
    Texture* growPlaceholder(std::string_view file, Size size);
    /// Keeps a texture that was made in code, so that `load` and `find` give it for `file`.
    void add(std::string_view file, Texture* texture);

    void remove(const Texture* texture);
    /// Drops every texture that only the cache holds.
    void removeUnused();

    /// The format of textures loaded from now on; 32 bits at first.
    void setDefaultPixelFormat(PixelFormat format) { defaultFormat_ = format; }
    PixelFormat getDefaultPixelFormat() const { return defaultFormat_; }

private:
    void forgetDeadNames();
    /// The path where the file is, or where it was looked for first.
    static std::string pathOf(const Result<std::string>& found);

    std::map<std::string, Ref<Texture>, std::less<>> byPath_;
    /// Spares the search along the paths. Several names may lead to one file.
    std::map<std::string, std::string, std::less<>> pathOfName_;
    /// By path. They stay for the whole run, so that a damaged file is neither decoded nor reported again.
    std::map<std::string, Ref<Texture>, std::less<>> placeholderOfPath_;
    PixelFormat defaultFormat_ = PixelFormat::Rgba8888;
};

} // namespace engine
