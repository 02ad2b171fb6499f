#pragma once

#include "race/obstacles/sl.h"

namespace kart {

/// A locomotive that comes from the right at full steam, once the player is within three screens.
/// Two screens past the middle of the window it is spent.
class SLNormal : public SL {
public:
    void cleanup() override;
    void updateAfterCollide(float dt) override;
    /// It loses its connecting rod for good.
    bool fallFromMap() override;
    /// Short of it, the camera's car is more than a screen farther off than the train sets off at.
    float wakeLine() const override;

protected:
    void setup() override;
    engine::Animation* getAnimation() const override;
    bool mayRun() const override { return isStarted_ || mayBeDue(); }
    /// Whether it is time to set off.
    virtual bool isDue() const;
    /// Whether it might be time to set off before this frame is over: the camera's car comes less than a
    /// screen nearer in a frame.
    virtual bool mayBeDue() const;
    virtual void onCreatedRod(engine::Sprite* /*rod*/) {}
    /// The crank turns with them.
    void catchUpWheels(std::span<const float> frameTimes) override;

private:
    bool isAutoDriveStartable() override;
    engine::Point getVelocityForDrive(float /*dt*/) override { return {getHeading(), 0}; }
    /// Waits again, two windows ahead of the player.
    void reborn() override;
    /// How far apart it and the camera's car are along the course, in the window; without one, infinitely.
    float gapToCameraTarget() const;
    void createRod();
    void updateRod();
    /// Turns the crank when the wheels show another picture, and answers whether it did.
    bool turnCrank();
    void rotateRod();
    void removeRod();
    bool dustCheck() const;

    /// It sets off when the camera's car comes this near.
    static constexpr float startDistance = 3 * widestScreen;
    /// Spares the rounding between the course's space and the window's, in a wake line.
    static constexpr float wakeMargin = widestScreen / 4;

    engine::Ref<engine::Sprite> rod_;
    engine::Point rodOrigin_; ///< the centre of the crank, from the body's position
    float rodAngle_ = 225;
    float lastFrameX_ = 0;
    bool isStarted_ = false;
};

/// The mirrored locomotive. It runs with the race, from the moment it is first seen.
class SLFlip : public SLNormal {
    engine::Animation* getAnimation() const override;
    float getHeading() const override { return 1; }
    bool isDue() const override { return isFrameinOnce; }
    bool mayBeDue() const override { return isDue(); }
    /// Only being seen sets it off, and the screen wakes what is near it.
    float wakeLine() const override { return SL::wakeLine(); }
    void onCreatedRod(engine::Sprite* rod) override;
};

} // namespace kart
