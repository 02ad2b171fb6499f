#pragma once

#include "race/obstacles/dropping.h"
#include "race/obstacles/iron_ball.h"

#include <vector>

namespace engine {
class Dictionary;
}

namespace kart {

/// An iron ball on a chain. Once seen it rises, follows a kart from above, drops onto it, rests, and
/// rises again.
class IronBall2 : public Dropping<IronBall> {
public:
    /// Reads the seconds of rest from the "deay" of its map object's properties.
    void setProperty(const engine::Dictionary& properties);
    void createChains();
    /// Lets the ball sink as fast as any car, until it next rises or drops.
    void start() { fallSpeed_ = CarNode::getFallVelocity(); }
    /// Whether it has come on the screen yet.
    bool getIsStart() const { return isStart_; }
    bool isRising() const { return isRising_; }

    void cleanup() override;
    void updateBeforeCollide(float dt) override;
    void updateAfterCollide(float dt) override;
    /// The chain only follows the ball, so it waits with it.
    void leaveOut(bool isOut) override;
    engine::Point getBaseSpeed() const override { return baseSpeed_; }
    Quad getCarQuadPoints(const engine::Rect& box, float heightScale) const override;

    /// Ends the chase: the ball is spent as soon as it is off the screen.
    bool isStopIron = false;

private:
    void setup() override;
    engine::Point getVelocityForDrive(float dt) override;
    void landing() override;
    void scheduleRize(float delay);
    void rize();
    void fall();

    std::vector<engine::Ref<engine::Sprite>> chains_;
    /// Whether the rise of the timer at each place is still to come.
    std::vector<bool> risesWaiting_;
    float restSeconds_ = 1;
    engine::Point aimPoint_; ///< in world space; it stays put during the drop
    engine::Point baseSpeed_;
    bool isStart_ = false;
    bool wasFramein_ = false;
    bool isRising_ = false;
    bool isFalling_ = false;
};

} // namespace kart
