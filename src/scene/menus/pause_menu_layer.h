#pragma once

#include "engine/actions/transform_actions.h"
#include "engine/ui/menu.h"
#include "toolkit/widgets/dialog.h"

#include <array>
#include <string_view>

namespace engine {
class Sprite;
}

namespace kart {

class PauseMenuLayer;

enum class PauserMenuTag { Retry, Quit, Resume };

class PauseMenuLayerDelegate {
public:
    virtual ~PauseMenuLayerDelegate() = default;
    virtual void onPauseMenuLayerClickMenu(PauseMenuLayer* layer, PauserMenuTag tag) = 0;
    virtual void onPauseMenuLayerShow(PauseMenuLayer* layer) = 0;
    virtual void onPauseMenuLayerDismiss(PauseMenuLayer* layer) = 0;
};

/// A panel with a column of three buttons, centred on the layer's position. It starts hidden, and
/// dismisses itself only on the back key: what a button does is up to the delegate.
class PauseMenuLayer : public Dialog {
public:
    /// The background, then a button for each `PauserMenuTag`.
    using Pictures = std::array<std::string_view, 4>;

    /// Null when a picture is missing. With `keypadOnShow`, the shown menu takes the back key.
    static PauseMenuLayer* createWithSpriteFrame(const Pictures& frameNames, bool keypadOnShow);
    static PauseMenuLayer* createWithFile(const Pictures& files, bool keypadOnShow);
    bool init(const Pictures& names, engine::Sprite* (*createSprite)(std::string_view), bool keypadOnShow);

    void setDelegate(PauseMenuLayerDelegate* delegate) { delegate_ = delegate; }
    engine::Menu* getMenu() const { return menu_; }

    void show() override { show(nullptr); }
    void show(engine::MoveBy* entry);
    /// Plays the entry backwards.
    void dismiss() override;
    /// Plays `exit` instead, whatever state the menu is in.
    void dismiss(engine::FiniteAction* exit) { beginDismiss(exit); }

    void onBackKey() override;

private:
    void reportShow() override;
    void reportDismissal() override;
    void setInputEnabled(bool enabled) override;

    engine::Menu* menu_ = nullptr;
    PauseMenuLayerDelegate* delegate_ = nullptr;
    engine::Ref<engine::FiniteAction> dismissAction_;
    bool keypadOnShow_ = false;
};

} // namespace kart
