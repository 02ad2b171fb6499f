#pragma once

#include "toolkit/widgets/dialog.h"

#include <string_view>
#include <vector>

namespace engine {
class Menu;
class MenuItem;
class TextLabel;
} // namespace engine

namespace kart {

class Popup;

enum class PopupMenuTag { Yes, No };

class PopupMenuDelegate {
public:
    virtual ~PopupMenuDelegate() = default;
    virtual void onPopupMenuClickMenu(Popup* /*popup*/, PopupMenuTag /*tag*/) {}
    virtual void onPopupMenuShow(Popup* /*popup*/) {}
    virtual void onPopupMenuDismiss(Popup* /*popup*/) {}
};

/// A text with a yes and a no button, on a board over the dimmed screen. It starts hidden.
///
/// Only the back key closes it. A button just tells the delegate, who may then dismiss it.
class Popup : public Dialog {
public:
    /// `position` is the board's centre.
    bool init(engine::Size size, engine::Point position);

    PopupMenuDelegate* getDelegate() const { return delegate_; }
    void setDelegate(PopupMenuDelegate* delegate) { delegate_ = delegate; }

    engine::TextLabel* getDescriptionLabel() const { return descriptionLabel_; }
    /// The text wraps at the board's width and grows downward.
    void setDescription(std::string_view text);
    engine::Size getPopupSize() const { return boardSprite_->getContentSize(); }
    void setPopupSize(engine::Size size);
    void setPopupPosition(engine::Point position);

    /// While another dialog covers this one, it takes neither taps nor the back key.
    void setCovered(bool isCovered);

    void onBackKey() override { dismiss(); }

protected:
    virtual engine::Menu* createMainMenu();
    engine::MenuItem* createButton(std::string_view frameName, PopupMenuTag tag);

private:
    void addFill();
    void addBoard();
    void reportShow() override;
    void reportDismissal() override;
    void setInputEnabled(bool enabled) override;

    Node* clippingNode_ = nullptr;
    /// The stencil and the shading that it clips: all as large as the inside of the board.
    std::vector<Node*> innerNodes_;
    Node* boardSprite_ = nullptr;
    engine::TextLabel* descriptionLabel_ = nullptr;
    engine::Menu* mainMenu_ = nullptr;
    PopupMenuDelegate* delegate_ = nullptr;
    bool wantsInput_ = false;
    bool isCovered_ = false;
};

/// A popup that can only be acknowledged.
class PopupYesButtonOnly : public Popup {
private:
    engine::Menu* createMainMenu() override;
};

} // namespace kart
