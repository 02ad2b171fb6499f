#pragma once

#include "engine/core/result.h"
#include "engine/render/sprite_frame.h"

#include <string>
#include <vector>

namespace engine {

class Dictionary;

/// What a sprite sheet's property list says.
struct SpriteSheet {
    struct Entry {
        std::string name;
        FrameLayout layout;
    };

    /// Beside the sheet's own file; by default that file's name with ".png".
    std::string textureFile;
    std::vector<Entry> entries;

    /// Reads the formats 1 to 3. `file` is the name under which the sheet was found.
    static Result<SpriteSheet> parse(const Dictionary& root, const std::string& file);
};

} // namespace engine
