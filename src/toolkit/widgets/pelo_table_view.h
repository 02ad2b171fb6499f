#pragma once

#include "engine/ui/table_view.h"

namespace kart {

/// A table that forgives a finger which slips: a touch is a tap unless it ends 10 points or more to the
/// right of where it began, or above. The tap goes to the cell where it ends.
class PeloTableView : public engine::TableView {
public:
    using TableView::TableView;
    /// Already filled from the source.
    static PeloTableView* create(engine::TableViewDataSource* source, engine::Size viewSize,
                                 engine::Node* container = nullptr);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::TableViewCell* tappedCell(const engine::Touch& touch) const;

    /// In the view's own space.
    engine::Point touchStartPoint_;
};

} // namespace kart
