#pragma once

#include "race/obstacles/obstacle.h"

namespace kart {

class IronBall;

class IronBallCrashDelegate {
public:
    virtual ~IronBallCrashDelegate() = default;
    /// The ball has hit the ground.
    virtual void IronBallCrashDelegate_onCrash(IronBall* ball) = 0;
};

/// A ball that nothing harms, not even the lack of ground under it.
class IronBall : public SteadyObstacle {
public:
    bool fallFromMap() override { return false; }
    Quad getCarQuadPoints(const engine::Rect& box, float heightScale) const override;

    IronBallCrashDelegate* crashDelegate = nullptr;

protected:
    void setup() override;
};

} // namespace kart
