#pragma once

#include "engine/core/color.h"
#include "engine/core/result.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

/// A picture in memory: rows from the top, colours not multiplied by their opacity.
class Image {
public:
    /// The longest side that `load` accepts.
    static constexpr int maxSide = 8192;

    Image() = default;
    Image(int width, int height, Rgba fill = {0, 0, 0, 0});

    /// Reads the PNG file at `path`.
    static Result<Image> load(const std::string& path);
    /// What has been drawn in the window of the current GL context, from its bottom left corner. Opaque.
    static Image readFrame(int width, int height);

    Result<void> savePng(const std::string& path) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Rgba& at(int x, int y) { return pixels_[indexOf(x, y)]; }
    Rgba at(int x, int y) const { return pixels_[indexOf(x, y)]; }
    std::span<Rgba> getPixels() { return pixels_; }
    std::span<const Rgba> getPixels() const { return pixels_; }
    /// Whether no pixel of that box lets anything through.
    bool isOpaqueIn(int left, int top, int width, int height) const;

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

} // namespace engine
