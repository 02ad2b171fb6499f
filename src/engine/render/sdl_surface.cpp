/*
 * Takes ownership of a surface, converts it to RGBA bytes if needed and copies it row by row,
 * because the pitch may be wider than the pixels. A failed conversion leaves null and gives an
 * empty image.
 */
#include "engine/render/sdl_surface.h"

#include <cstring>

namespace engine {

Image toImage(SdlSurface surface)
{
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || surface->w == 0)
        return {};

    Image image(surface->w, surface->h);
    const auto* row = static_cast<const std::byte*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch)
        std::memcpy(&image.at(0, y), row, static_cast<std::size_t>(surface->w) * sizeof(Rgba));
    return image;
}

} // namespace engine
