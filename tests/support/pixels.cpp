/*
 * Turns ink letters into pictures and frames back into letters, so that a test can state what it
 * expects to see as text. Painting looks letters up in the ink table, and spelling searches the
 * same table by colour. Images count rows from the top and scenes from the bottom; pixelAt()
 * converts between them for spell() and paintedBox().
 */
#include "support/pixels.h"

#include "engine/render/texture.h"

#include <algorithm>
#include <optional>

using namespace engine;

void engine::PrintTo(Rgba color, std::ostream* out)
{
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

namespace support {

namespace {

constexpr std::pair<char, Rgba> inks[] = {{'R', ink::red},    {'G', ink::green}, {'B', ink::blue},
                                          {'Y', ink::yellow}, {'W', ink::white}, {'K', ink::black},
                                          {'h', ink::haze},   {'.', ink::clear}};

Rgba inkOf(char letter)
{
    for (const auto& [name, color] : inks) {
        if (name == letter)
            return color;
    }
    // Fails the test but does not stop it, so the picture is still completed with a clear pixel.
    ADD_FAILURE() << "no ink is called " << letter;
    return ink::clear;
}

char letterOf(Rgba pixel)
{
    // Comes before the table search, which would otherwise answer 'K' for black.
    if (isColor(ink::black).Matches(pixel))
        return '.';
    for (const auto& [name, color] : inks) {
        if (isColor(color).Matches(pixel))
            return name;
    }
    return '?';
}

// The largest channel difference decides: with a tolerance of 2, a 253 passes for 255 and a 252
// does not.
MATCHER_P2(isWithin, tolerance, color, "")
{
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b),
                     std::abs(arg.a - color.a)}) <= tolerance;
}

} // namespace

Image imageOf(std::initializer_list<std::string_view> rows)
{
    // The first row sets the width, so there must be one, and a shorter row after it makes at()
    // throw.
    Image image(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()));
    int y = 0;
    for (const std::string_view row : rows) {
        for (int x = 0; x < image.getWidth(); ++x)
            image.at(x, y) = inkOf(row.at(static_cast<std::size_t>(x)));
        ++y;
    }
    return image;
}

Texture* textureOf(std::initializer_list<std::string_view> rows)
{
    Texture* texture = Texture::create(imageOf(rows));
    texture->setFilter(TextureFilter::Nearest);
    return texture;
}

Rgba pixelAt(const Image& frame, int x, int y)
{
    return frame.at(x, frame.getHeight() - 1 - y);
}

std::vector<std::string> spell(const Image& frame, int left, int bottom, int width, int height)
{
    std::vector<std::string> rows;
    for (int y = bottom + height - 1; y >= bottom; --y) {
        std::string& row = rows.emplace_back();
        for (int x = left; x < left + width; ++x)
            row += letterOf(pixelAt(frame, x, y));
    }
    return rows;
}

Rect paintedBox(const Image& frame)
{
    std::optional<Rect> box;
    for (int y = 0; y < frame.getHeight(); ++y) {
        for (int x = 0; x < frame.getWidth(); ++x) {
            const Rect pixel(static_cast<float>(x), static_cast<float>(y), 1, 1);
            // Compares exactly, without the tolerance of isColor(), so even a faint trace of paint
            // widens the box.
            if (pixelAt(frame, x, y) != ink::black)
                box = pixel.united(box.value_or(pixel));
        }
    }
    return box.value_or(Rect());
}

testing::Matcher<Rgba> isColor(Rgba color, int tolerance)
{
    return isWithin(tolerance, color);
}

} // namespace support
