/*
 * Shows a text as a sprite whose texture is typeset again when the text, its box, its alignment or
 * its inks change.
 */
#include "engine/render/text_label.h"

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace engine {

TextLabel* TextLabel::create(std::string_view text, std::string_view fontName, float fontSize)
{
    return make<TextLabel>(text, fontName, fontSize);
}

TextLabel::TextLabel(std::string_view text, std::string_view fontName, float fontSize)
{
    block_.fontName = fontName;
    block_.fontSize = fontSize;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Comes last, since it typesets with the font set above. An empty text equals the initial one
    // and typesets nothing.
    setText(text);
}

void TextLabel::setText(std::string_view text)
{
    if (text == block_.text)
        return;
    block_.text = text;
    typeset();
}

void TextLabel::setDimensions(Size dimensions)
{
    if (std::exchange(block_.dimensions, dimensions) != dimensions)
        typeset();
}

void TextLabel::setAlignment(TextAlignment alignment)
{
    if (std::exchange(block_.alignment, alignment) != alignment)
        typeset();
}

void TextLabel::setInks(Color fill, Color stroke, int strokeWidth)
{
    block_.fillColor = fill;
    block_.strokeColor = stroke;
    block_.strokeWidth = strokeWidth;
    typeset();
}

void TextLabel::typeset()
{
    // The texture keeps its own copy of the block, so rendering again later does not depend on
    // this label.
    Texture* texture = Texture::create([block = block_] { return block.render(); });
    setTexture(texture);
    // An empty text yields no texture, and the empty rectangle then clears the old size.
    setTextureRect(texture ? texture->getBounds() : Rect());
}

} // namespace engine
