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
    /// Only frames that a picture could hold: inside the largest there may be, and trimmed from a whole
    /// of at least a pixel that holds the trimmed part.
    std::vector<Entry> entries;
    /// Why each of the other frames was left out, as "the frame NAME reaches ...".
    std::vector<std::string> faults;

    /// Reads the formats 1 to 3. `file` is the name under which the sheet was found.
    static Result<SpriteSheet> parse(const Dictionary& root, const std::string& file);
};

} // namespace engine
