#pragma once

#include "engine/render/sprite.h"

#include <array>

namespace kart {

/// The balloon that floats above a kart while it is invincible, and bursts shortly before that ends.
class BalloonSprite : public engine::Sprite {
public:
    /// It starts hidden.
    explicit BalloonSprite(float scale);

    void appear();
    void burst() { isBurst_ = true; }
    void end()
    {
        setVisible(false);
        isAppeared_ = false;
    }
    bool getIsBurst() const { return isBurst_; }
    /// From `appear` until it has burst or ended: only then does it show with its kart.
    bool getIsAppeared() const { return isAppeared_; }

    /// Pulses, or plays the burst. Its kart calls this every frame.
    void step(float dt);

private:
    void stepBurst(float dt);
    void stepPulse(float dt);

    /// Whole, bursting and burst.
    std::array<engine::Ref<engine::SpriteFrame>, 3> frames_;
    float restingScale_;
    float pulseTime_ = 0;
    float burstTime_ = 0;
    bool isBurst_ = false;
    bool isAppeared_ = false;
};

} // namespace kart
