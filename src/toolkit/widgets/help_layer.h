#pragma once

#include "toolkit/widgets/dialog.h"

#include <string_view>

namespace engine {
class Sprite;
}

namespace kart {

class HelpLayer;

class HelpLayerDelegate {
public:
    virtual ~HelpLayerDelegate() = default;
    virtual void onHelpLayerMenuShow(HelpLayer* /*layer*/) {}
    virtual void onHelpLayerMenuDismiss(HelpLayer* /*layer*/) {}
};

/// A help picture over a screen, which any touch or the back key takes away.
///
/// It does not keep touches from other layers: its delegate switches its own input off meanwhile.
/// It starts hidden, and can be shown again after a dismissal.
class HelpLayer : public Dialog {
public:
    /// The dimmer darkens the whole window under `content`.
    static HelpLayer* create(Node* content, bool addDimmer);
    bool init(Node* content, bool addDimmer);

    HelpLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(HelpLayerDelegate* delegate) { delegate_ = delegate; }

    void onTouchesEnded(engine::Touches /*touches*/) override { dismiss(); }
    void onBackKey() override { dismiss(); }

private:
    void reportShow() override;
    void reportDismissal() override;
    void setInputEnabled(bool enabled) override;

    HelpLayerDelegate* delegate_ = nullptr;
};

/// A help picture, placed for the window but not yet added to anything.
engine::Sprite* createHelpPage(std::string_view file);

} // namespace kart
