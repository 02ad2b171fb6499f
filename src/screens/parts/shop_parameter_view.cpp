/*
 * Shows an item's changes as signed numbers beside captions. The constructor makes a hidden row
 * for each parameter, and updateView() then sets which are visible and stacks those without gaps.
 * The colon and both labels hang on the caption, so hiding it hides the row.
 */
#include "screens/parts/shop_parameter_view.h"

#include "save/item_catalogue.h"
#include "toolkit/layout.h"
#include "toolkit/widgets/score_label.h"

#include <fmt/core.h>

#include <cmath>

using namespace engine;

namespace kart {
namespace {

/// What the player reads for a change of 1.
constexpr float shownPerPoint = 40;

} // namespace

ShopParameterView::ShopParameterView()
{
    // The order of these calls is the order of the rows from top to bottom, since rePositioning()
    // goes through the children.
    rows_.performance = addRow("shop_txt_acceleration_force.png");
    rows_.handle = addRow("shop_txt_handling.png");
    rows_.weight = addRow("shop_txt_weight.png");
    rows_.offroad = addRow("shop_txt_offroad.png");
}

ShopParameterView::Row ShopParameterView::addRow(std::string_view nameFrame)
{
    Sprite* name = placeFrame(*this, nameFrame, {}, anchor::bottomLeft);
    name->setVisible(false);

    const Sprite* colon = placeFrame(*name, "shop_txt_colon.png", spotOf(*name, anchor::right), anchor::left);
    const auto addLabel = [colon](std::string_view digitsFile) {
        // Both labels take the same place after the colon, as no more than one of them is shown at
        // a time.
        return placeAfter(*colon, ScoreLabel::createWithFormat(digitsFile, "+%5.1f", '+', 15), 0,
                          anchor::left);
    };
    return {name, addLabel("count_number_parameter_plus.png"), addLabel("count_number_parameter_minus.png")};
}

void ShopParameterView::updateView(const Item& item)
{
    for (const KartParameter parameter : allKartParameters)
        updateParameterLabel(rows_[parameter], item.changes[parameter]);
    rePositioning();
}

// A change of 0.5 shows +20.0 in the plus label and one of -0.25 shows -10.0 in the minus label.
// For 0 the whole row is hidden, so the text it still gets is not seen.
void ShopParameterView::updateParameterLabel(const Row& row, float change)
{
    row.name->setVisible(change != 0);
    row.plus->setVisible(change > 0);
    row.minus->setVisible(change < 0);
    (change > 0 ? row.plus : row.minus)->setText(fmt::format("{:+.1f}", change * shownPerPoint));
}

void ShopParameterView::rePositioning()
{
    // Positions are cut to whole numbers. Starting at 10 with rows 30.5 high, they are 10, -20 and
    // -50.
    float y = std::trunc(ys(10));
    for (Node* row : getChildren()) {
        // A hidden row takes no space, so the next visible one moves up into its place.
        if (!row->isVisible())
            continue;
        row->setPositionY(y);
        y = std::trunc(y - row->getBoundingBox().size.height);
    }
}

} // namespace kart
