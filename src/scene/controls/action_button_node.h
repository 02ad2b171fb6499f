#pragma once

#include "scene/controls/touch_button.h"

namespace kart {

/// One button that is held or not. A finger that slides onto it presses it too.
class ActionButtonNode : public TouchButton {
public:
    class TouchDelegatePrivate {
    public:
        virtual ~TouchDelegatePrivate() = default;
        virtual void onTouchActionButton(TouchStatus status, ActionButtonNode* button) = 0;
    };

    static ActionButtonNode* create() { return engine::make<ActionButtonNode>(); }

    /// Adds both pictures to `parent`. `pressed` may be null.
    void setSprite(engine::Sprite* normal, engine::Sprite* pressed, Node& parent);
    engine::Sprite* getSprite() const;
    engine::Sprite* getPressedSprite() const;

    /// In world space.
    const engine::Rect& getTouchRect() const { return touchRect_; }
    void setTouchRect(const engine::Rect& rect) { touchRect_ = rect; }
    void setOnTouchDelegate(TouchDelegatePrivate* delegate) { onTouchDelegate_ = delegate; }
    bool isPressed() const { return isPressed_; }

    void setVisible(bool visible) override;
    /// Shows the picture that fits the state.
    void update(float dt) override;

    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesMoved(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;
    void forceInActiveIfNotContainsPoint(engine::Touches touches, bool onlyIfOutside) override;

private:
    void report(TouchStatus status);

    Pictures pictures_;
    engine::Rect touchRect_;
    TouchDelegatePrivate* onTouchDelegate_ = nullptr;
    bool isPressed_ = false;
};

} // namespace kart
