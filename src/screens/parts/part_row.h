#pragma once

#include "engine/ui/table_view.h"

namespace kart {

struct Item;

/// One part in a list of the garage or the shop: its caption on a panel, which is green while selected.
class PartRow : public engine::TableViewCell {
public:
    /// The panel takes `panelShare` of the row's width. The item must outlive the row.
    PartRow(const Item& item, engine::Size size, float panelShare);

    const Item& getItem() const { return item_; }
    bool isSelected() const { return isSelected_; }
    void setSelected(bool isSelected);

protected:
    Node& panel() const { return *panel_; }
    void tintCaption(engine::Color color);

private:
    const Item& item_;
    Node* panel_;
    /// Null for a part whose caption no sheet holds.
    Node* caption_;
    bool isSelected_ = false;
};

} // namespace kart
