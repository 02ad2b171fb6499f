#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// The longest side of a texture that every device can load.
constexpr int maxImageSide = 2048;

/// The colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in rows, from the top left.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }

    /// Copies the whole of `source` to (left, top) and repeats its outermost pixels `bleed` times around
    /// it, so that a filtered edge never picks up a neighbour. It must all fit.
    void paste(const Image& source, int left, int top, int bleed = 0);

    /// The bytes of a PNG file.
    std::string toPng() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace bake
