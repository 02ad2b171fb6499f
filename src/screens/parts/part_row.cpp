/*
 * Draws a row as a translucent panel with the part's caption on it, and recolours the two on
 * request; a part without a caption frame just gets an empty panel.
 */
#include "screens/parts/part_row.h"

#include "engine/render/color_layer.h"
#include "save/item_catalogue.h"
#include "toolkit/layout.h"

using namespace engine;

namespace kart {
namespace {

constexpr Rgba normalColor{0, 0, 0, 102};
constexpr Color selectedColor = colors::green;

} // namespace

PartRow::PartRow(const Item& item, Size size, float panelShare)
    : item_(item), caption_(Sprite::createFromFrameName(item.label))
{
    const Size panelSize{size.width * panelShare, size.height * 0.9F};
    // Half the difference of the sizes centres the panel: a row 400 wide with a share of 0.9 gets
    // a panel of 360 with 20 free on either side.
    panel_ = place(*this, ColorLayer::create(normalColor, panelSize), size.center() - panelSize.center());
    if (caption_)
        place(*panel_, caption_, {xs(10), panelSize.height / 2}, anchor::left);
}

void PartRow::setSelected(bool isSelected)
{
    isSelected_ = isSelected;
    // Passes the colour without an alpha value.
    panel_->setColor(isSelected ? selectedColor : normalColor.rgb());
}

void PartRow::tintCaption(Color color)
{
    if (caption_)
        caption_->setColor(color);
}

} // namespace kart
