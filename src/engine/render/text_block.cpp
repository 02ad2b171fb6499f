#include "engine/render/text_block.h"

#include "engine/core/log.h"
#include "engine/render/font_finder.h"
#include "engine/render/line_breaking.h"
#include "engine/render/sdl_surface.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// An open face at one size.
class Font {
public:
    Font(const FontFace& face, float size)
        : hasLibrary_(TTF_Init() == 0),
          font_(TTF_OpenFontIndex(face.path.c_str(), static_cast<int>(std::lround(size)), face.index))
    {
    }

    ~Font()
    {
        TTF_CloseFont(font_);
        if (hasLibrary_)
            TTF_Quit();
    }

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool isOpen() const { return font_ != nullptr; }

    /// Japanese faces fill their whole height and ask for no gap, so one is kept for them.
    int lineHeight() const { return std::max(TTF_FontLineSkip(font_), TTF_FontHeight(font_)) + lineGap; }

    int widthOf(std::string_view line) const
    {
        int width = 0;
        TTF_SizeUTF8(font_, std::string(line).c_str(), &width, nullptr);
        return width;
    }

    Image render(const std::string& line) const
    {
        return toImage(SdlSurface(TTF_RenderUTF8_Blended(font_, line.c_str(), {255, 255, 255, 255})));
    }

private:
    static constexpr int lineGap = 4;

    bool hasLibrary_;
    TTF_Font* font_;
};

int sideOf(float wanted, int needed)
{
    return std::min(wanted >= 1 ? static_cast<int>(wanted) : needed, Image::maxSide);
}

int indentOf(TextAlignment alignment, int spareWidth)
{
    if (alignment == TextAlignment::Left)
        return 0;
    return std::max(0, alignment == TextAlignment::Center ? spareWidth / 2 : spareWidth);
}

void paste(const Image& line, int left, int top, Image& page)
{
    for (int y = 0; y < std::min(line.getHeight(), page.getHeight() - top); ++y) {
        for (int x = 0; x < std::min(line.getWidth(), page.getWidth() - left); ++x)
            page.at(left + x, top + y) = line.at(x, y);
    }
}

} // namespace

Image TextBlock::render() const
{
    if (text.empty())
        return {};
    const Font font(FontFinder::get().find(fontName, text), fontSize);
    if (!font.isOpen()) {
        logFailure("font", {fontName, TTF_GetError()});
        return {};
    }

    const int maxWidth = sideOf(dimensions.width, Image::maxSide);
    const std::vector<std::string> lines =
        breakIntoLines(text, [&](std::string_view line) { return font.widthOf(line) <= maxWidth; });
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, font.widthOf(line));

    Image page(sideOf(dimensions.width, widest),
               sideOf(dimensions.height, font.lineHeight() * static_cast<int>(lines.size())));
    int top = 0;
    for (const std::string& line : lines) {
        const Image letters = font.render(line);
        paste(letters, indentOf(alignment, page.getWidth() - letters.getWidth()), top, page);
        top += font.lineHeight();
    }
    return page;
}

} // namespace engine
