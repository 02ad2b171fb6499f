#pragma once

#include "race/karts/car_node.h"

namespace kart {

/// A car that is no racer. It drives only while the race runs and once it has been seen, never jumps or
/// crashes, and is spent where a racer would be reborn. A plain one only moves when it is pushed.
class Obstacle : public CarNode {
public:
    void onEnter() override;
    void updateAfterCollide(float dt) override;
    /// Until it is first near the screen, one that rests waits for something to come near.
    bool isIdleUnseen() const override { return !hasBeenNear_ && isAtRest(); }
    /// Marks it as spent, so that the race removes it at the end of the frame.
    virtual void dust() { isDust = true; }

    bool isCanJump() const override { return false; }
    bool highJump() override { return false; }
    bool crash() override { return false; }
    void tremble() override {}
    void splash(engine::Point /*position*/, bool /*force*/) override {}

    bool isFrameinOnce = false; ///< has been near the screen
    /// Set through `dust`, which a train also passes on to its tenders.
    bool isDust = false;

protected:
    static constexpr float widestScreen = 1136;
    /// The footprints of most obstacles are this flat, whatever a pass asks for.
    static constexpr float flatFootprint = 0.3F;
    /// The part of its box that something round stands on.
    static constexpr engine::Rect roundFootprint{0.25F, 0.125F, 0.5F, 0.75F};
    static constexpr SolidPart lowSolidPart{{0.8F, 0.3F}, {0.5F, 0.1F}};

    /// What this kind of obstacle does on entering the stage.
    virtual void setup();
    virtual bool isAutoDriveStartable() { return isFrameinOnce; }
    void autoDrive(float dt) override;
    void reborn() override { dust(); }
    /// The input that takes the ground body toward a point in world space.
    engine::Point steerToward(engine::Point target) const;
    /// Whether it has ever been near the screen.
    bool hasBeenNear() const { return hasBeenNear_; }
    /// Hides its sprite batch when nothing in it shows, and shows it again when this one is on screen.
    void hideBatchWhenIdle();

private:
    bool hasBeenNear_ = false;
};

/// An obstacle that no blow moves, and that passes through others of its class.
class SteadyObstacle : public Obstacle {
public:
    using Obstacle::bounce;
    engine::Point bounce(engine::Point, float, engine::Object*, float) override { return {}; }
    bool isSkipSameType() const override { return true; }
};

} // namespace kart
