/*
 * Turns one finger's touch into the choice of a button. A touch that begins on an item starts the
 * tracking, moving changes which item is selected, and lifting the finger activates the item still
 * under it. `select` keeps `selected_` and the items' own flags in step, and `stopTracking`
 * returns the menu to rest.
 */
#include "engine/ui/menu.h"

#include "engine/scene/stage.h"

#include <cmath>

namespace engine {

Menu::Menu()
{
    Node::setPosition(winSize().center());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setTouchMode(TouchMode::SingleSwallowing);
    setTouchEnabled(true);
}

Menu* Menu::create(const std::vector<MenuItem*>& items)
{
    Menu* menu = make<Menu>();
    int zOrder = 0;
    for (MenuItem* item : items)
        menu->addChild(item, zOrder++);
    return menu;
}

void Menu::alignItemsHorizontally(float padding)
{
    alignItems({1, 0}, padding);
}

void Menu::alignItemsVertically(float padding)
{
    alignItems({0, -1}, padding);
}

void Menu::alignItems(Point direction, float padding)
{
    const auto extentOf = [direction](const Node& item) {
        const Size size = item.getContentSize();
        return std::abs(dot(direction, {size.width * item.getScaleX(), size.height * item.getScaleY()}));
    };

    // Three items of 40 with a padding of 5 total 130, so the first edge is at -65 and the centres
    // fall at -45, 0 and 45 along the direction.
    float total = -padding;
    for (const Node* item : getChildren())
        total += extentOf(*item) + padding;

    float edge = -total / 2;
    for (Node* item : getChildren()) {
        item->setPosition(direction * (edge + extentOf(*item) / 2));
        edge += extentOf(*item) + padding;
    }
}

MenuItem* Menu::itemAt(Point location) const
{
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() &&
            Rect{{}, item->getContentSize()}.contains(item->convertToNodeSpace(location)))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch)
{
    if (tracking_ || !reacts())
        return false;
    select(itemAt(touch.location));
    // A touch beside the items is not claimed.
    tracking_ = selected_ != nullptr;
    return tracking_;
}

void Menu::onTouchMoved(const Touch& touch)
{
    // Sliding off the items clears the selection but not the tracking, so the finger may come
    // back.
    select(reacts() ? itemAt(touch.location) : nullptr);
}

void Menu::onTouchEnded(const Touch& /*touch*/)
{
    // Copied because `stopTracking` clears `selected_`. The menu is at rest before the callback
    // runs.
    const Ref<MenuItem> item = selected_;
    stopTracking();
    // Another finger may have opened a dialog over this menu meanwhile, or taken the item away.
    if (item && reacts() && item->isVisible() && item->getParent() == this)
        item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/)
{
    stopTracking();
}

void Menu::select(MenuItem* item)
{
    if (item == selected_)
        return;
    if (selected_)
        selected_->setSelected(false);
    selected_ = item;
    if (selected_)
        selected_->setSelected(true);
}

void Menu::stopTracking()
{
    select(nullptr);
    tracking_ = false;
}

} // namespace engine
