#pragma once

#include "engine/render/image.h"

#include <SDL_surface.h>
#include <memory>

namespace engine {

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

/// The pixels of a surface of any format. Empty for null.
Image toImage(SdlSurface surface);

} // namespace engine
