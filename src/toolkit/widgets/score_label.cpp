/*
 * Draws a number as text from a strip of glyphs and remembers the number, so that an unchanged one
 * costs no redraw. Both ways of creating a label end in initWithFormat, and later changes go
 * through updateWithFormat, which stores the number before it sets the text.
 */
#include "toolkit/widgets/score_label.h"

#include "engine/render/texture_cache.h"
#include "toolkit/number_format.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace kart {

ScoreLabel* ScoreLabel::create(std::string_view imageFile)
{
    return makeWithInit<ScoreLabel>(imageFile);
}

bool ScoreLabel::init(std::string_view imageFile)
{
    // Pads with zeros, so 42 shows as 00042. The 12 glyphs run from '.' through '/' to '9' in
    // character order.
    return initWithFormat(imageFile, "%05d", '.', 12);
}

ScoreLabel* ScoreLabel::createWithFormat(std::string_view imageFile, std::string_view format,
                                         char firstCharacter, int glyphCount)
{
    auto* label = make<ScoreLabel>();
    return label->initWithFormat(imageFile, format, firstCharacter, glyphCount) ? label : nullptr;
}

bool ScoreLabel::initWithFormat(std::string_view imageFile, std::string_view format, char firstCharacter,
                                int glyphCount)
{
    Texture* glyphs = TextureCache::get().load(imageFile);
    if (!glyphs || glyphCount <= 0)
        return false;

    // Whole pixels only: a strip 125 wide with 12 glyphs has cells of 10, and the last 5 pixels go
    // unused.
    const int cellWidth = glyphs->getPixelWidth() / glyphCount;
    const Size cell{static_cast<float>(cellWidth), glyphs->getSize().height};
    if (!initFromTexture(fillFormat(format, 0), glyphs, cell, firstCharacter))
        return false;

    value_->setValue(0);
    format_ = format;
    return true;
}

void ScoreLabel::updateWithFormat(int number, std::string_view format, bool force)
{
    if (!force && number == getValue())
        return;
    value_->setValue(number);
    setText(fillFormat(format, number));
}

void ScoreLabel::add(int delta)
{
    if (delta == 0)
        return;
    // Summed in 64 bits, because an `int` could overflow before the limits apply. Adding -5 to 3
    // gives 0.
    const std::int64_t sum = std::int64_t{getValue()} + delta;
    const auto number = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    // Forced, so a text set by hand is replaced even when the limits leave the number as it was.
    updateWithFormat(number, format_, true);
}

ScoreLabel* createNumber(int number, std::string_view digitsFile, char firstCharacter, int glyphCount)
{
    auto* label =
        ScoreLabel::createWithFormat(digitsFile, formatForDigits(number), firstCharacter, glyphCount);
    // For 0 this does nothing, as the label already shows its format filled with 0.
    label->update(number);
    return label;
}

} // namespace kart
