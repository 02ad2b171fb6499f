/*
 * Converts between images and Cairo surfaces, whose pixels are 32-bit numbers with alpha in the
 * top byte and colours already multiplied by it.
 */
#include "bake/pictures/surface.h"

namespace bake {
namespace {

Pixel unpremultiplied(std::uint32_t argb)
{
    const std::uint32_t alpha = argb >> 24;
    // No colour survives at alpha 0, and the division below would fail.
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        // Adding half the alpha rounds to the nearest value. Red 200 at alpha 128 is stored as 100
        // and comes back as 199, so a round trip can lose a little.
        return static_cast<std::uint8_t>((((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

std::uint32_t premultiplied(Pixel pixel)
{
    const std::uint32_t alpha = pixel.alpha;
    const auto channel = [&](std::uint32_t value) { return (value * alpha + 127) / 255; };
    return alpha << 24 | channel(pixel.red) << 16 | channel(pixel.green) << 8 | channel(pixel.blue);
}

} // namespace

Surface makeSurface(int width, int height)
{
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

Surface toSurface(const Image& image)
{
    Surface surface = makeSurface(image.width(), image.height());
    unsigned char* row = cairo_image_surface_get_data(surface.get());
    // Rows are stepped by the stride, which can be larger than the width times four bytes.
    for (int y = 0; y < image.height(); ++y, row += cairo_image_surface_get_stride(surface.get())) {
        for (int x = 0; x < image.width(); ++x)
            reinterpret_cast<std::uint32_t*>(row)[x] = premultiplied(image.at(x, y));
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

Image toImage(cairo_surface_t* surface)
{
    // Finishes any pending drawing, so that the pixels read below are complete.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* row = cairo_image_surface_get_data(surface);
    for (int y = 0; y < image.height(); ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < image.width(); ++x)
            image.at(x, y) = unpremultiplied(reinterpret_cast<const std::uint32_t*>(row)[x]);
    }
    return image;
}

} // namespace bake
