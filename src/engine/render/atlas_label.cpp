/*
 * Draws a text as one quad for each character that has a cell in the texture. Initialising checks
 * and keeps the texture and the cell size, on which the measuring and the drawing rely. Cells are
 * worked out anew at each draw, so a changed text leaves no stored shapes to refresh.
 */
#include "engine/render/atlas_label.h"

#include "engine/render/renderer.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture.h"

namespace engine {

AtlasLabel* AtlasLabel::create(std::string_view text, Texture* texture, Size cell, char firstCharacter)
{
    auto* label = make<AtlasLabel>();
    return label->initFromTexture(text, texture, cell, firstCharacter) ? label : nullptr;
}

bool AtlasLabel::initFromTexture(std::string_view text, Texture* texture, Size cell, char firstCharacter)
{
    // Cells of at least 1 by 1 keep the divisions in `draw` away from zero.
    if (!texture || cell.width < 1 || cell.height < 1 ||
        !texture->getBounds().contains({cell.width, cell.height}))
        return false;
    texture_ = texture;
    cell_ = cell;
    firstCharacter_ = firstCharacter;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Comes after the cell is stored, because the content size is computed from it.
    setText(text);
    return true;
}

void AtlasLabel::setText(std::string_view text)
{
    text_ = text;
    // Characters without a cell count too, which matches the gaps they leave.
    setContentSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
}

Texture* AtlasLabel::getTexture() const
{
    return texture_;
}

void AtlasLabel::setShaderProgram(ShaderProgram* program)
{
    program_ = program;
}

void AtlasLabel::draw(Renderer& renderer, const DrawState& state)
{
    if (!texture_)
        return;
    // The cast drops a cell cut off by the edge: a width of 100 holds 6 columns of 16.
    const auto columns = static_cast<int>(texture_->getSize().width / cell_.width);
    const auto rows = static_cast<int>(texture_->getSize().height / cell_.height);
    const auto cellAt = [this](int column, int row) {
        return Rect({cell_.width * static_cast<float>(column), cell_.height * static_cast<float>(row)},
                    cell_);
    };
    const Rgba color = premultiply(getDisplayedColor(), getDisplayedOpacity());

    int place = 0;
    for (const char character : text_) {
        // The place moves on before the character is checked, and that is what leaves the gap.
        const Rect area = cellAt(place++, 0);
        const int index = character - firstCharacter_;
        if (index < 0 || index >= columns * rows)
            continue;
        // Cells count along a row, then on to the next: with 4 columns, '7' after a first
        // character '0' has index 7, so column 3 of row 1.
        const TexCoords coords = texture_->coordsOf(cellAt(index % columns, index / columns));
        renderer.drawQuad({texture_, program_}, state, makeQuad(area, coords, color));
    }
}

} // namespace engine
