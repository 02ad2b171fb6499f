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

protected:
    void setup() override;
    engine::Animation* getAnimation() const override;
    /// Whether it is time to set off.
    virtual bool isDue() const;
    virtual void onCreatedRod(engine::Sprite* /*rod*/) {}

private:
    bool isAutoDriveStartable() override;
    engine::Point getVelocityForDrive(float /*dt*/) override { return {getHeading(), 0}; }
    /// Waits again, two windows ahead of the player.
    void reborn() override;
    void createRod();
    void updateRod();
    void rotateRod();
    void removeRod();
    bool dustCheck() const;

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
    void onCreatedRod(engine::Sprite* rod) override;
};

} // namespace kart
