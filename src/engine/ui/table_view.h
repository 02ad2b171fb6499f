#pragma once

#include "engine/ui/scroll_view.h"

#include <vector>

namespace engine {

class TableView;

/// One row or column of a table. Its own space starts at its bottom-left corner.
class TableViewCell : public Node {
public:
    static TableViewCell* create() { return make<TableViewCell>(); }
    std::size_t getIndex() const { return index_; }

private:
    friend class TableView;

    std::size_t index_ = 0;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual std::size_t numberOfCells(TableView& table) = 0;
    virtual Size cellSize(TableView& table) = 0;
    /// Asked once for each index at each reload. Null leaves the place empty.
    virtual TableViewCell* createCell(TableView& table, std::size_t index) = 0;
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    virtual void onCellTouched(TableView& table, TableViewCell& cell) = 0;
};

/// A scrolling list of equal cells, filled from the top or from the left.
///
/// It is made for short lists: a cell that scrolls out of view is kept, and is the same cell when it
/// comes back. The data source and the delegate are not owned.
class TableView : public ScrollView {
public:
    TableView(TableViewDataSource* source, Size viewSize, Node* container = nullptr);
    /// Empty until `reloadData`.
    static TableView* create(TableViewDataSource* source, Size viewSize);

    TableViewDelegate* getDelegate() const { return delegate_; }
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }

    /// Replaces all cells and scrolls to the first.
    void reloadData();
    /// Null when there is none.
    TableViewCell* cellAtIndex(std::size_t index) const;
    /// The cell under a point of the world, or null.
    TableViewCell* cellAt(Point location) const;

    /// A tap, as against a drag, reports its cell to the delegate.
    void onTouchEnded(const Touch& touch) override;

private:
    TableViewDataSource* source_;
    TableViewDelegate* delegate_ = nullptr;
    std::vector<Ref<TableViewCell>> cells_;
};

} // namespace engine
