#pragma once

#include "engine/render/texture.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// One texture for each picture file, however many show it.
class TextureCache {
public:
    static TextureCache& get();

    /// Looks for the file along the search paths. Null, with the reason in the log, when it cannot be read.
    Texture* load(std::string_view file);
    /// As `load`, in a format other than the default. A texture that is already loaded stays as it is.
    Texture* load(std::string_view file, PixelFormat format);
    /// Null unless the file is loaded.
    Texture* find(std::string_view file) const;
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

    std::map<std::string, Ref<Texture>, std::less<>> byPath_;
    /// Spares the search along the paths. Several names may lead to one file.
    std::map<std::string, std::string, std::less<>> pathOfName_;
    PixelFormat defaultFormat_ = PixelFormat::Rgba8888;
};

} // namespace engine
