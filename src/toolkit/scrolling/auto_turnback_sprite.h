#pragma once

#include "engine/render/sprite.h"

namespace kart {

/// A strip of an endless background that scrolls left or down: each time it has gone further than its
/// turnback distance, it jumps that far right or up. It hides while it lies outside the window.
///
/// Make one with `engine::make` and any of a sprite's initialisers.
class AutoTurnbackSprite : public engine::Sprite {
public:
    /// One call makes at most one jump.
    void scrollX(float dx) { scroll(&engine::Point::x, dx); }
    void scrollY(float dy) { scroll(&engine::Point::y, dy); }

    /// How far it has scrolled since its last jump.
    float getScrollDeltaX() const { return scrollDelta_.x; }
    float getScrollDeltaY() const { return scrollDelta_.y; }

    /// At 0, as at first, it never jumps on that axis.
    float getTurnbackPixelsX() const { return turnbackPixels_.x; }
    void setTurnbackPixelsX(float pixels) { turnbackPixels_.x = pixels; }
    float getTurnbackPixelsY() const { return turnbackPixels_.y; }
    void setTurnbackPixelsY(float pixels) { turnbackPixels_.y = pixels; }

    void setPosition(engine::Point position) override;

protected:
    /// Books a move in the scroll delta, and answers the jump that is due, or 0.
    virtual float jumpAfter(float move, float& scrollDelta, float turnback) const;

private:
    using Axis = float engine::Point::*;

    void scroll(Axis axis, float move);
    void moveAlong(Axis axis, float distance);

    engine::Point scrollDelta_;
    engine::Point turnbackPixels_;
};

/// A strip that can scroll both ways: it jumps against the way it has gone.
class AutoTurnbackSpriteExt : public AutoTurnbackSprite {
protected:
    float jumpAfter(float move, float& scrollDelta, float turnback) const override;
};

} // namespace kart
