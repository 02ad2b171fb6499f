#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One face of a font file.
struct FontFace {
    std::string path;
    int index = 0;
};

/// Chooses among the fonts that are installed.
class FontFinder {
public:
    static FontFinder& get();

    FontFinder();
    ~FontFinder();

    /// The face nearest to `name` among those that cover the most of the UTF-8 text. Its path is empty
    /// when no font is installed at all.
    FontFace find(const std::string& name, std::string_view text) const;

private:
    struct Catalogue;
    std::unique_ptr<Catalogue> catalogue_;
};

} // namespace engine
