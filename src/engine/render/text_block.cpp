/*
 * Sets a text as an image in memory. `TextBlock::render` finds and opens a font, breaks the text
 * into lines by measuring them with it, and stamps each line's letters onto a clear page from the
 * top down. A stroke comes last, because it is grown from the alpha of the finished page. The font
 * is opened for each call and closed at its end.
 */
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
    // Sizes are rounded to whole numbers, so 12.5 opens the face at 13. A failure leaves `font_`
    // null, which `isOpen` reports and which must be checked before measuring or rendering.
    Font(const FontFace& face, float size)
        : hasLibrary_(TTF_Init() == 0),
          font_(TTF_OpenFontIndex(face.path.c_str(), static_cast<int>(std::lround(size)), face.index))
    {
    }

    ~Font()
    {
        // The font has to go while the library is still up. `TTF_Quit` balances only an
        // initialisation that succeeded, as SDL_ttf counts them.
        TTF_CloseFont(font_);
        if (hasLibrary_)
            TTF_Quit();
    }

    // A copy would close the same font twice.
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

    Image render(const std::string& line, Color color) const
    {
        return toImage(
            SdlSurface(TTF_RenderUTF8_Blended(font_, line.c_str(), {color.r, color.g, color.b, 255})));
    }

private:
    static constexpr int lineGap = 4;

    // Declared ahead of `font_`, because members are initialised in this order and the library
    // must be up before a font is opened.
    bool hasLibrary_;
    TTF_Font* font_;
};

int sideOf(float wanted, int needed)
{
    // A wanted side below 1 means that the content decides; either way the result is capped at the
    // largest image side.
    return std::min(wanted >= 1 ? static_cast<int>(wanted) : needed, Image::maxSide);
}

int indentOf(TextAlignment alignment, int spareWidth)
{
    if (alignment == TextAlignment::Left)
        return 0;
    // A line of 60 on a page of 100 starts at 20 when centred and at 40 on the right. One wider
    // than the page starts at 0, and `stamp` cuts off its right end.
    return std::max(0, alignment == TextAlignment::Center ? spareWidth / 2 : spareWidth);
}

/// `ink` laid over `ground`.
Rgba blended(Rgba ink, Rgba ground)
{
    // The ground shows only through what the ink leaves open. Ink of alpha 128 on an opaque ground
    // leaves a share of 127, so a channel of 200 over 100 gives 150.
    const int groundShare = ground.a * (255 - ink.a) / 255;
    const int opacity = ink.a + groundShare;
    // Two clear pixels would otherwise divide by zero.
    if (opacity == 0)
        return ground;
    const auto mix = [&](int top, int bottom) {
        return static_cast<std::uint8_t>((top * ink.a + bottom * groundShare) / opacity);
    };
    return {mix(ink.r, ground.r), mix(ink.g, ground.g), mix(ink.b, ground.b),
            static_cast<std::uint8_t>(opacity)};
}

/// Calls `paint` with each pixel of `letters` and the pixel of `page` that it falls on.
template <class Painter>
void stamp(const Image& letters, int left, int top, Image& page, Painter paint)
{
    // Cuts at the right and bottom edges of the page only, so `left` and `top` must not be
    // negative.
    for (int y = 0; y < std::min(letters.getHeight(), page.getHeight() - top); ++y) {
        for (int x = 0; x < std::min(letters.getWidth(), page.getWidth() - left); ++x)
            paint(letters.at(x, y), page.at(left + x, top + y));
    }
}

Image stroked(const Image& letters, Color color, int width)
{
    // The page has the stroke colour from the start but is clear, so the stamping below only needs
    // to raise the alpha.
    Image page(letters.getWidth() + 2 * width, letters.getHeight() + 2 * width,
               {color.r, color.g, color.b, 0});
    // Stamps the letters at every offset of a square, 25 times for a width of 2. Taking the larger
    // alpha keeps soft edges from adding up where stamps overlap.
    for (int top = 0; top <= 2 * width; ++top) {
        for (int left = 0; left <= 2 * width; ++left)
            stamp(letters, left, top, page,
                  [](Rgba ink, Rgba& pixel) { pixel.a = std::max(pixel.a, ink.a); });
    }
    // The letters themselves go in the middle, a stroke's width from each edge.
    stamp(letters, width, width, page, [](Rgba ink, Rgba& pixel) { pixel = blended(ink, pixel); });
    return page;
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

    // Without a wanted width, lines break only at the largest image side.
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
        const Image letters = font.render(line, fillColor);
        stamp(letters, indentOf(alignment, page.getWidth() - letters.getWidth()), top, page,
              [](Rgba ink, Rgba& pixel) { pixel = ink; });
        top += font.lineHeight();
    }
    return strokeWidth > 0 ? stroked(page, strokeColor, strokeWidth) : page;
}

} // namespace engine
