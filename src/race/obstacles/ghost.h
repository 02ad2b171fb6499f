#pragma once

#include "race/karts/stuck_object.h"
#include "race/obstacles/obstacle.h"
#include "race/world/held_loops.h"

namespace kart {

/// Drifts toward a kart, and clings to the one it touches until that has jumped three times.
class Ghost : public SteadyObstacle, public StuckObject {
public:
    /// The tag of the walk that its sprite repeats, a `HeldLoop`.
    static constexpr int walkTag = 1;

    bool getIsSticky() const { return carrier_ != nullptr; }

    void onExit() override;
    /// The walk only changes how it looks, so it waits while the ghost is left out.
    void leaveOut(bool isOut) override;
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
    engine::Ref<HeldLoops> heldLoops_;
    engine::Ref<HeldLoop> walk_;
};

} // namespace kart
