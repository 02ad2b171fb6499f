/*
 * Fills, copies and encodes images held as one row-by-row array of pixels.
 */
#include "bake/pictures/image.h"

#include <algorithm>
#include <png.h>
#include <stdexcept>

namespace bake {

Image::Image(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill)
{
}

void Image::paste(const Image& source, int left, int top, int bleed)
{
    for (int y = -bleed; y < source.height_ + bleed; ++y) {
        // Clamping makes positions outside the source read its nearest edge pixel. For a source 10
        // wide and a bleed of 1, x runs from -1 to 10 and reads columns 0 and 9 at the ends.
        const int sourceY = std::clamp(y, 0, source.height_ - 1);
        for (int x = -bleed; x < source.width_ + bleed; ++x)
            at(left + x, top + y) = source.at(std::clamp(x, 0, source.width_ - 1), sourceY);
    }
}

std::string Image::toPng() const
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width_;
    png.height = height_;
    png.format = PNG_FORMAT_RGBA;
    // Unfiltered rows, which the game reads back much faster.
    png.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound going in; the write replaces it with the true length, to which the bytes are
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels_.data(), 0, nullptr) == 0)
        throw std::runtime_error(png.message);
    bytes.resize(size);
    return bytes;
}

} // namespace bake
