/*
 * Fills a scroll view with equal cells from a data source and reports taps on them. `reloadData`
 * does the whole layout, so a new count, cell size or direction shows only after another call.
 * Dragging and gliding are left to `ScrollView`.
 */
#include "engine/ui/table_view.h"

namespace engine {

TableView::TableView(TableViewDataSource* source, Size viewSize, Node* container)
    : ScrollView(viewSize, container), source_(source)
{
}

TableView* TableView::create(TableViewDataSource* source, Size viewSize)
{
    return make<TableView>(source, viewSize);
}

void TableView::reloadData()
{
    for (TableViewCell* cell : cells_)
        getContainer()->removeChild(cell);
    cells_.assign(source_->numberOfCells(*this), nullptr);

    const Size cellSize = source_->cellSize(*this);
    const auto count = static_cast<float>(cells_.size());
    const bool isRow = getDirection() == ScrollDirection::Horizontal;
    const Size whole = isRow ? Size{cellSize.width * count, getViewSize().height}
                             : Size{getViewSize().width, cellSize.height * count};
    getContainer()->setContentSize(whole);
    // Asks for more than the limit and lets it stop at the first cell: with a view of 100 and five
    // cells of 40, -200 becomes -100.
    setContentOffset({0, -whole.height});

    // With y upward, the first of those five cells stands at 160 and the last at 0.
    const Point first = isRow ? Point{} : Point{0, whole.height - cellSize.height};
    const Point stride = isRow ? Point{cellSize.width, 0} : Point{0, -cellSize.height};
    for (std::size_t index = 0; index < cells_.size(); ++index) {
        TableViewCell* cell = source_->createCell(*this, index);
        if (!cell)
            continue;
        cell->index_ = index;
        cell->setContentSize(cellSize);
        cell->setPosition(first + stride * static_cast<float>(index));
        getContainer()->addChild(cell);
        cells_[index] = cell;
    }
}

TableViewCell* TableView::cellAtIndex(std::size_t index) const
{
    return index < cells_.size() ? cells_[index].get() : nullptr;
}

TableViewCell* TableView::cellAt(Point location) const
{
    // The cells' bounding boxes are in the container's space.
    const Point point = getContainer()->convertToNodeSpace(location);
    for (TableViewCell* cell : cells_) {
        if (cell && cell->getBoundingBox().contains(point))
            return cell;
    }
    return nullptr;
}

void TableView::onTouchEnded(const Touch& touch)
{
    // The reference keeps the cell alive if the delegate reloads the table. The tap is judged
    // before the base class clears the drag.
    const Ref<TableViewCell> cell = cellAt(touch.startLocation);
    const bool isTap = !isDragging() && isVisibleInTree() && cell && cell == cellAt(touch.location);
    ScrollView::onTouchEnded(touch);
    if (isTap && delegate_)
        delegate_->onCellTouched(*this, *cell);
}

} // namespace engine
