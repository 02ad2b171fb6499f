#pragma once

#include "engine/ui/menu.h"
#include "toolkit/widgets/dialog.h"

#include <string_view>

namespace kart {

class ControllerSelectionLayer;

enum class ControllerSelectionLayerMenuTag { SchemeA, SchemeB };

class ControllerSelectionLayerDelegate {
public:
    virtual ~ControllerSelectionLayerDelegate() = default;
    virtual void onControllerSelectionLayerClickMenu(ControllerSelectionLayer*,
                                                     ControllerSelectionLayerMenuTag)
    {
    }
    virtual void onControllerSelectionLayerShow(ControllerSelectionLayer*) {}
    virtual void onControllerSelectionLayerDismiss(ControllerSelectionLayer*) {}
};

/// The choice of a control scheme: two large buttons that each picture one. The back key picks the first.
class ControllerSelectionLayer : public Dialog {
public:
    static ControllerSelectionLayer* create() { return engine::make<ControllerSelectionLayer>(); }
    ControllerSelectionLayer();

    ControllerSelectionLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(ControllerSelectionLayerDelegate* delegate) { delegate_ = delegate; }

    /// Darkens the pictured controls together with the button that they lie on.
    void update(float dt) override;
    void onBackKey() override { choose(ControllerSelectionLayerMenuTag::SchemeA); }

private:
    engine::MenuItem* createMuneItemSprite(std::string_view frameName, ControllerSelectionLayerMenuTag tag);
    void choose(ControllerSelectionLayerMenuTag tag);

    void showFinished() override;
    void reportShow() override;
    void reportDismissal() override;
    void setInputEnabled(bool enabled) override;

    engine::MenuItem* itemA_;
    engine::MenuItem* itemB_;
    engine::Menu* schemeMenu_;
    ControllerSelectionLayerDelegate* delegate_ = nullptr;
};

} // namespace kart
