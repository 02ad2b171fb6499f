#pragma once

#include "engine/scene/layer.h"
#include "engine/ui/menu_item.h"

#include <vector>

namespace engine {

/// A layer of buttons, at first positioned at the window's centre.
///
/// It reacts only while it is enabled and it and all its ancestors are visible. It follows one
/// finger, which nobody else hears of, and activates the item that the finger is lifted from.
class Menu : public Layer {
public:
    Menu();
    /// The items get ascending z orders. Null items are left out.
    static Menu* create(const std::vector<MenuItem*>& items = {});

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Lines the items up about the menu's own position, left to right or top to bottom.
    void alignItemsHorizontally(float padding = 5);
    void alignItemsVertically(float padding = 5);

    /// Whether a finger could use the menu now.
    bool reacts() const { return enabled_ && isVisibleInTree(); }
    /// The first visible, enabled item under a point of the world.
    MenuItem* itemAt(Point location) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onTouchesLost() override { stopTracking(); }

private:
    void alignItems(Point direction, float padding);
    void select(MenuItem* item);
    void stopTracking();

    Ref<MenuItem> selected_;
    bool enabled_ = true;
    bool tracking_ = false;
};

} // namespace engine
