#include "engine/render/image.h"

#include "engine/files/file_io.h"
#include "engine/render/sdl_surface.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <algorithm>

namespace engine {

namespace {

constexpr std::string_view pngOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::size_t sideBytes = 4;

std::uint32_t bigEndian(std::string_view bytes)
{
    std::uint32_t number = 0;
    for (const char byte : bytes)
        number = number << 8U | static_cast<std::uint8_t>(byte);
    return number;
}

/// Looks at the header only, so that a file cannot make the decoder allocate whatever it claims.
Result<void> checkHeader(std::string_view bytes, const std::string& path)
{
    if (!bytes.starts_with(pngOpening) || bytes.size() < pngOpening.size() + 2 * sideBytes)
        return Failure{path, "not a PNG picture"};
    const std::uint32_t width = bigEndian(bytes.substr(pngOpening.size(), sideBytes));
    const std::uint32_t height = bigEndian(bytes.substr(pngOpening.size() + sideBytes, sideBytes));
    if (std::max(width, height) > Image::maxSide)
        return Failure{path, "the picture is larger than " + std::to_string(Image::maxSide) + " pixels a side"};
    return {};
}

} // namespace

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill)
{
}

Result<Image> Image::load(const std::string& path)
{
    const Result<std::string> bytes = readFile(path);
    if (!bytes)
        return bytes.failure();
    if (const Result<void> header = checkHeader(*bytes, path); !header)
        return header.failure();

    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Image image = toImage(SdlSurface(IMG_LoadTyped_RW(stream, SDL_TRUE, "PNG")));
    if (image.getPixels().empty())
        return Failure{path, std::string("the picture is damaged: ") + SDL_GetError()};
    return image;
}

Image Image::readFrame(int width, int height)
{
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels_.data());
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
    // A window shows its colours whatever blending left in the alpha channel.
    for (Rgba& pixel : image.pixels_)
        pixel.a = 255;
    return image;
}

Result<void> Image::savePng(const std::string& path) const
{
    // SDL only reads the pixels, but takes them as writable.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels_.data()), width_, height_,
                                                                32, width_ * 4, SDL_PIXELFORMAT_RGBA32));
    // Enough for pixels that do not compress at all, with each row's filter byte and the chunks' frames.
    std::string bytes((pixels_.size() * sizeof(Rgba) + static_cast<std::size_t>(height_)) * 9 / 8 + 1024, '\0');
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE) != 0)
        return Failure{path, SDL_GetError()};
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return writeFile(path, bytes);
}

} // namespace engine
