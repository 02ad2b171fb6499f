#pragma once

#include "race/obstacles/dropping.h"
#include "race/obstacles/rock.h"

namespace kart {

/// A boulder that hangs far above the track, falls when a kart comes near, homes in on it and shatters.
/// Whoever makes one sets `isAir`, and raises its body once it is on the stage.
class Rock2 : public Dropping<Rock> {
public:
    void updateBeforeCollide(float dt) override;
    void updateAfterCollide(float dt) override;
    Quad getCarQuadPoints(const engine::Rect& box, float heightScale) const override;
    /// One that still hangs changes nothing from frame to frame, so until it is first near the screen it
    /// waits while its kart is more than a screen farther off than it falls for.
    bool isIdleUnseen() const override;
    /// Short of it, its kart is too far off, along the course alone, to come within a screen of its fall.
    float wakeLine() const override;

    /// How near the kart must come, on the screen. 0 stands for the usual distance.
    float fallStartDistance = 0;

private:
    engine::Point getVelocityForDrive(float dt) override;
    void landing() override;
    bool isKartNear() const { return fallGap() < 0; }
    /// How much farther off its kart is, as it measures, than it must be to fall; above 0 while none.
    float fallGap() const;
    float fallStartDistanceOrUsual() const;

    bool isFallSoundPlayed_ = false;
};

} // namespace kart
