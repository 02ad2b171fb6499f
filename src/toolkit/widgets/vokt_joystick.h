#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/layer.h"

#include <string_view>

namespace kart {

/// An analogue stick on the screen: a base disc, and a thumb that follows the finger that came down
/// on the disc. A second finger on the disc takes the stick over.
class VoktJoystick : public engine::Layer {
public:
    /// `position` is the lower left corner of the square round the disc. The two sprites go into
    /// `parent`, or into the stick itself when that is null. Null when a frame is missing.
    static VoktJoystick* create(engine::Point position, std::string_view baseFrame, float baseRadius,
                                std::string_view thumbFrame, float thumbRadius, Node* parent = nullptr);
    bool init(engine::Point position, std::string_view baseFrame, float baseRadius,
              std::string_view thumbFrame, float thumbRadius, Node* parent);

    /// The deflection, each axis from -1 to 1. The rim of the disc is 1.
    engine::Point velocity;

    /// Lets go of the finger and centres the thumb.
    void reset();
    /// Moves only the thumb's picture. The angle is counter-clockwise from the x axis, in radians.
    void updateThumbPosition(float angle, float distance);

    bool getIsPressed() const { return isPressed_; }
    void setIsPressed(bool isPressed) { isPressed_ = isPressed; }
    engine::Point getCenter() const { return center_; }
    engine::Sprite* getJoyStickThumb() const { return thumb_; }
    engine::Sprite* getJoyStickBg() const { return base_; }
    float getBgRadius() const { return baseRadius_; }
    /// How far the thumb can move from the centre.
    float getThumbRadius() const { return thumbRadius_; }
    float getThumbDistance() const { return thumbDistance_; }
    float getThumbAngle() const { return thumbAngle_; }

    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesMoved(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;
    void onTouchesCancelled(engine::Touches touches) override { onTouchesEnded(touches); }

private:
    static constexpr int noTouch = -1;

    bool isOnDisc(engine::Point location) const;
    const engine::Touch* findHoldingTouch(engine::Touches touches) const;
    void deflectTowards(engine::Point location);

    engine::Ref<engine::Sprite> base_;
    engine::Ref<engine::Sprite> thumb_;
    engine::Point center_;
    float baseRadius_ = 0;
    float thumbRadius_ = 0;
    float thumbDistance_ = 0;
    float thumbAngle_ = 0;
    int touchId_ = noTouch;
    bool isPressed_ = false;
};

} // namespace kart
