/*
 * Moves pictures between PNG files, the GL framebuffer and an array of RGBA pixels. libpng only
 * works on bytes in memory here, while readFile and writeFile deal with the disk. Failures to read
 * or decode come back as values that carry the path.
 */
#include "engine/render/image.h"

#include "engine/files/file_io.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <png.h>

namespace engine {

namespace {

/// A picture as libpng describes it.
struct Png : png_image {
    // libpng wants the structure zeroed and its version set before the first call.
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    // Frees what libpng still holds when loading stops between the begin and finish calls.
    ~Png() { png_image_free(this); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
};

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

    Png png;
    if (!png_image_begin_read_from_memory(&png, bytes->data(), bytes->size()))
        return Failure{path, "not a PNG picture"};
    // Before the pixels are allocated, so that a file cannot take whatever memory it claims.
    if (std::max(png.width, png.height) > maxSide)
        return Failure{path, "the picture is larger than " + std::to_string(maxSide) + " pixels a side"};

    // Makes libpng convert palette, grey and 16-bit pictures alike to four bytes a pixel, the
    // layout of `pixels_`.
    png.format = PNG_FORMAT_RGBA;
    // 16-bit files that do not name their encoding are taken as sRGB, not as linear.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels_.data(), 0, nullptr))
        return Failure{path, std::string("the picture is damaged: ") + png.message};
    return image;
}

Image Image::readFrame(int width, int height)
{
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels_.data());
    // GL delivers the bottom row first. Of 5 rows, 0 swaps with 4 and 1 with 3, and the middle one
    // stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
    // A window shows its colours whatever blending left in the alpha channel.
    for (Rgba& pixel : image.pixels_)
        pixel.a = 255;
    return image;
}

// The box must lie inside the picture, as nothing checks it. One without rows counts as opaque.
bool Image::isOpaqueIn(int left, int top, int width, int height) const
{
    for (int y = top; y < top + height; ++y) {
        const auto row = getPixels().subspan(indexOf(left, y), static_cast<std::size_t>(width));
        if (std::any_of(row.begin(), row.end(), [](Rgba pixel) { return pixel.a != 255; }))
            return false;
    }
    return true;
}

Result<void> Image::savePng(const std::string& path) const
{
    Png png;
    png.width = static_cast<png_uint_32>(width_);
    png.height = static_cast<png_uint_32>(height_);
    png.format = PNG_FORMAT_RGBA;

    // Only an upper bound. Writing replaces it with the number of bytes used, to which the string
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels_.data(), 0, nullptr))
        return Failure{path, png.message};
    bytes.resize(size);
    return writeFile(path, bytes);
}

} // namespace engine
