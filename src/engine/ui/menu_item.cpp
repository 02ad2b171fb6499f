/*
 * Keeps a button's state and shows the picture that fits it. Each setter stores its value and then
 * calls `onStateChanged`, which `MenuItemSprite` overrides to make one picture visible and hide
 * the others. Pictures enter through `replaceImage`, which ends in the same call.
 */
#include "engine/ui/menu_item.h"

namespace engine {

MenuItem::MenuItem()
{
    Node::setAnchorPoint({0.5F, 0.5F});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void MenuItem::setEnabled(bool enabled)
{
    enabled_ = enabled;
    onStateChanged();
}

void MenuItem::setSelected(bool selected)
{
    selected_ = selected;
    onStateChanged();
}

void MenuItem::activate()
{
    // The callback may remove this item from its menu, so a reference is held until it returns.
    const Ref<MenuItem> keepAlive = this;
    if (enabled_ && callback_)
        callback_(this);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback)
{
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback)
{
    return makeWithInit<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback)
{
    setCallback(std::move(callback));
    // Comes first because `replaceImage` compares the other pictures with the normal one.
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return normal != nullptr;
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(normal_, image, NormalTag);
    if (image)
        setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image)
{
    replaceImage(selected_, image, SelectedTag);
}

void MenuItemSprite::setDisabledImage(Node* image)
{
    replaceImage(disabled_, image, DisabledTag);
}

void MenuItemSprite::replaceImage(Ref<Node>& slot, Node* image, ImageTag tag)
{
    // Attaching and then removing the same node would lose it, so a picture that is already in
    // place is left alone.
    if (image == normal_ || image == slot)
        return;
    if (image)
        attachImage(*image, tag);
    if (slot)
        slot->removeFromParent();
    slot = image;
    onStateChanged();
}

void MenuItemSprite::attachImage(Node& image, int tag)
{
    image.setAnchorPoint({0, 0});
    addChild(&image, 0, tag);
}

void MenuItemSprite::onStateChanged()
{
    // `selected_` is the picture here. The base class's flag of that name is private and read
    // through `isSelected`.
    const Node* shown = normal_;
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && selected_)
        shown = selected_;

    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image)
            image->setVisible(image == shown);
    }
}

} // namespace engine
