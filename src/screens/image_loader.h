#pragma once

namespace kart {

class ImageLoader {
public:
    ImageLoader() = delete;

    /// Loads the three sprite sheets, the title's pictures, and the digits and particle pictures that a race
    /// would otherwise stop to read.
    static void load();
};

} // namespace kart
