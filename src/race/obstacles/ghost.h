#pragma once

#include "race/karts/stuck_object.h"
#include "race/obstacles/obstacle.h"

namespace kart {

/// Drifts toward a kart, and clings to the one it touches until that has jumped three times.
class Ghost : public SteadyObstacle, public StuckObject {
public:
    bool getIsSticky() const { return carrier_ != nullptr; }

    void onExit() override;
    void updateAfterCollide(float dt) override;
    void onCollideWithOtherCar(CarNode* other, engine::Point contact) override;
    void leave() override;
    bool isBounceEnable() const override { return false; }
    engine::Point getBaseSpeed() const override;
    Quad getCarQuadPoints(const engine::Rect& box, float heightScale) const override;

    CarNode* playerNode = nullptr; ///< the kart that it chases

private:
    void setup() override;
    engine::Point getVelocityForDrive(float dt) override;
    void clingTo(CarNode* kart);

    engine::Ref<CarNode> carrier_;
};

} // namespace kart
