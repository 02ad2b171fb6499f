#pragma once

#include "toolkit/widgets/dialog.h"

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

    /// Tells the delegate at once. The picture and the input come with the next frame.
    void show();
    /// Does nothing before the first show has finished. The delegate hears of it in the next frame.
    void dismiss();

    HelpLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(HelpLayerDelegate* delegate) { delegate_ = delegate; }

    void onTouchesEnded(engine::Touches /*touches*/) override { dismiss(); }
    void onBackKey() override { dismiss(); }

private:
    void dismissFinished() override;
    void setInputEnabled(bool enabled) override;

    HelpLayerDelegate* delegate_ = nullptr;
};

} // namespace kart
