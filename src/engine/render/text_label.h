#pragma once

#include "engine/render/sprite.h"
#include "engine/render/text_block.h"

#include <string>
#include <string_view>

namespace engine {

/// UTF-8 text set in a TrueType face. It is white until it is given a colour.
class TextLabel : public Sprite {
public:
    /// A font that is not installed, or lacks some of the text's characters, gives way to one that serves.
    static TextLabel* create(std::string_view text, std::string_view fontName, float fontSize);

    TextLabel(std::string_view text, std::string_view fontName, float fontSize);

    void setText(std::string_view text);
    const std::string& getText() const { return block_.text; }

    /// Lines wrap at the width: at spaces, and between Japanese characters. A side of 0 fits the text.
    void setDimensions(Size dimensions);
    /// Centred at first.
    void setAlignment(TextAlignment alignment);

    /// Paints the letters and a line round them. The node's colour tints both.
    void setInks(Color fill, Color stroke, int strokeWidth);

private:
    void typeset();

    TextBlock block_;
};

} // namespace engine
