#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

#include <string>

namespace engine {

class Image;

enum class TextAlignment { Left, Center, Right };

/// A UTF-8 text and how it is to be set.
struct TextBlock {
    std::string text;
    std::string fontName;
    /// In pixels.
    float fontSize = 0;
    /// A side of 0 fits the text.
    Size dimensions;
    TextAlignment alignment = TextAlignment::Center;
    Color fillColor;
    Color strokeColor;
    /// In pixels. A stroke makes the picture this much larger on every side.
    int strokeWidth = 0;

    /// The letters on a clear ground. Empty without a text, and, with a line in the log, without a font.
    Image render() const;
};

} // namespace engine
