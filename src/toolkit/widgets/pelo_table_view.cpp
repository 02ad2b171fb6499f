/*
 * Puts its own tap test in place of the table's. onTouchBegan stores the starting point, and
 * onTouchEnded uses it to pick the tapped cell, tells the delegate, and then lets the scroll view
 * finish the touch.
 */
#include "toolkit/widgets/pelo_table_view.h"

#include "toolkit/p_scale_util.h"

using namespace engine;

namespace kart {
namespace {

constexpr float tapSlip = 10;

} // namespace

PeloTableView* PeloTableView::create(TableViewDataSource* source, Size viewSize, Node* container)
{
    auto* table = make<PeloTableView>(source, viewSize, container);
    table->reloadData();
    return table;
}

bool PeloTableView::onTouchBegan(const Touch& touch)
{
    if (!TableView::onTouchBegan(touch))
        return false;
    touchStartPoint_ = convertToNodeSpace(touch.location);
    return true;
}

void PeloTableView::onTouchEnded(const Touch& touch)
{
    // A hidden table must still let go of the finger, or it would never take another.
    if (!isVisible()) {
        onTouchCancelled(touch);
        return;
    }
    // The Ref keeps the cell alive even if the delegate's handler makes the table drop it.
    if (const Ref<TableViewCell> cell = tappedCell(touch); cell && getDelegate())
        getDelegate()->onCellTouched(*this, *cell);
    ScrollView::onTouchEnded(touch); // NOLINT(bugprone-parent-virtual-call): the table's would tap again.
}

TableViewCell* PeloTableView::tappedCell(const Touch& touch) const
{
    // The slip keeps its sign, so a finger that ends far to the left or below still taps.
    const Point slip = convertToNodeSpace(touch.location) - touchStartPoint_;
    if (slip.x >= xs(tapSlip) || slip.y >= ys(tapSlip))
        return nullptr;
    TableViewCell* cell = cellAt(touch.location);
    // The visible part in the container's space: an offset of (0, -300) and a view of 200 by 100
    // give y from 300 to 400. A cell outside it cannot be tapped.
    const Rect shown(-getContentOffset(), getViewSize());
    return cell && cell->getBoundingBox().intersects(shown) ? cell : nullptr;
}

} // namespace kart
