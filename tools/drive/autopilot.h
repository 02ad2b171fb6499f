#pragma once

#include "drive/pilot.h"
#include "drive/road_book.h"

#include <optional>

namespace kart {
class CarNode;
}

namespace drive {

/// Decides, frame by frame, what a good player would do with the controls.
class Autopilot : public Pilot {
public:
    /// It allows for its steering reaching the controls `steeringDelay` seconds late.
    explicit Autopilot(const kart::RaceWorld& race, float steeringDelay = 0)
        : race_(race), roadBook_(race), steeringDelay_(steeringDelay)
    {
    }

    desktop::DriveIntent decide(float dt) override;
    /// From when it gives up pushing at an obstruction until it is past it.
    bool isGettingUnstuck() const { return attempts_ > 0; }

private:
    const kart::CarNode& kart() const;
    engine::Point position() const;
    float steeringLag(float dt) const;
    void watchProgress(float dt);
    /// The y at which to pass an iron ball that is down or nearly so, on the roomier side.
    std::optional<float> findWayRoundBalls() const;
    float steerTowards(float y, float dt) const;
    bool wantsJump(float dt) const;
    bool wantsNitro() const;

    const kart::RaceWorld& race_;
    RoadBook roadBook_;
    float steeringDelay_;
    engine::Point lastPosition_;
    float speed_ = 0; ///< Points a second along the course.
    bool wasJumpPressed_ = false;
    /// Going backwards while driving on, as a kart does that steers into the side of a block.
    float secondsPushedBack_ = 0;

    // Getting unstuck: back off, then take a run-up beside the line and jump.
    float furthestX_ = 0;
    float secondsWithoutProgress_ = 0;
    float backingSecondsLeft_ = 0;
    float obstructionX_ = 0;
    int attempts_ = 0;
};

} // namespace drive
