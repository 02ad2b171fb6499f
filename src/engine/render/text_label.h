#pragma once

#include "engine/render/sprite.h"

#include <string>
#include <string_view>

namespace engine {

enum class TextAlignment { Left, Center, Right };

/// UTF-8 text set in a TrueType face. It is white until it is given a colour.
class TextLabel : public Sprite {
public:
    /// A font that is not installed, or lacks some of the text's characters, gives way to one that serves.
    static TextLabel* create(std::string_view text, std::string_view fontName, float fontSize);

    TextLabel(std::string_view text, std::string_view fontName, float fontSize);

    void setText(std::string_view text);
    const std::string& getText() const { return text_; }
    float getFontSize() const { return fontSize_; }

    /// Lines wrap at the width: at spaces, and between Japanese characters. A side of 0 fits the text.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    /// Centred at first.
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return alignment_; }

private:
    void typeset();

    std::string text_;
    std::string fontName_;
    float fontSize_;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Center;
};

} // namespace engine
