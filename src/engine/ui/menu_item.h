#pragma once

#include "engine/scene/node.h"

#include <functional>

namespace engine {

/// One button of a `Menu`. It is anchored at its centre.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    MenuItem();

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Selected means that a finger is resting on it.
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    /// Calls back, if enabled.
    void activate();

protected:
    virtual void onStateChanged() {}

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A button that shows one of three pictures. The normal one gives its size and stands in for any
/// that is missing.
class MenuItemSprite : public MenuItem {
public:
    /// Null without a normal picture.
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback = {});
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    /// These three do nothing when given the current normal picture.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

protected:
    /// The tags that the pictures get.
    enum ImageTag { NormalTag = 1, SelectedTag, DisabledTag };

    /// Puts a picture where it is drawn: by default under this item, by its corner.
    virtual void attachImage(Node& image, int tag);
    void onStateChanged() override;

private:
    void replaceImage(Ref<Node>& slot, Node* image, ImageTag tag);

    Ref<Node> normal_;
    Ref<Node> selected_;
    Ref<Node> disabled_;
};

} // namespace engine
