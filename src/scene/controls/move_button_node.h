#pragma once

#include "scene/controls/touch_button.h"

#include <optional>

namespace kart {

enum class MoveButtonLeftOrRight { Left, Right };

enum class MoveButtonType {
    Instant,
    Smoothed, ///< The velocity builds up and dies away.
};

/// A pair of buttons, of which at most one is held, that gives a signed velocity.
class MoveButtonNode : public TouchButton {
public:
    using Side = MoveButtonLeftOrRight;

    class TouchDelegatePrivate {
    public:
        virtual ~TouchDelegatePrivate() = default;
        virtual void onTouchMoveButton(TouchStatus status, MoveButtonNode* button, Side side) = 0;
    };

    static MoveButtonNode* create() { return engine::make<MoveButtonNode>(); }

    /// Adds both pictures to `parent`. `pressed` may be null.
    void setSpriteL(engine::Sprite* normal, engine::Sprite* pressed, Node& parent);
    void setSpriteR(engine::Sprite* normal, engine::Sprite* pressed, Node& parent);

    /// In world space.
    const engine::Rect& touchRectL() const { return touchRectL_; }
    const engine::Rect& touchRectR() const { return touchRectR_; }
    void setTouchRectL(const engine::Rect& rect) { touchRectL_ = rect; }
    void setTouchRectR(const engine::Rect& rect) { touchRectR_ = rect; }
    void setOnTouchDelegate(TouchDelegatePrivate* delegate) { onTouchDelegate_ = delegate; }

    bool isPressedL() const { return held_ == Side::Left; }
    bool isPressedR() const { return held_ == Side::Right; }
    /// Points a frame; negative is to the left.
    float getVelocity() const { return velocity_; }
    void reset() { velocity_ = smoothedVelocity_ = 0; }

    /// Works out the velocity, and shows the pictures that fit the state.
    void update(float dt) override;

    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesMoved(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;
    void forceInActiveIfNotContainsPoint(engine::Touches touches, bool onlyIfOutside) override;

    /// The seconds in which the full velocity crosses the window.
    float crossTime = 0;
    MoveButtonType moveButtonType = MoveButtonType::Instant;

private:
    std::optional<Side> sideAt(engine::Point location) const;
    float smooth(float full, float step) const;
    void press(Side side);
    void release();
    void report(TouchStatus status, Side side);

    Pictures left_;
    Pictures right_;
    engine::Rect touchRectL_;
    engine::Rect touchRectR_;
    TouchDelegatePrivate* onTouchDelegate_ = nullptr;
    std::optional<Side> held_;
    float velocity_ = 0;
    float smoothedVelocity_ = 0;
};

} // namespace kart
