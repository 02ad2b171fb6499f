#pragma once

#include "race/obstacles/obstacle.h"
#include "toolkit/p_scale_util.h"

namespace kart {

/// Makes an obstacle one that drops onto a kart from high above. It steers only in the air, where its
/// drawn shadow tells where it will land.
template <class Base>
class Dropping : public Base {
public:
    void updatePreSegmentCollision(float dt) override
    {
        Base::updatePreSegmentCollision(dt);
        // Falling straight down moves no ground body, and must still hit what is below.
        if (this->isAir && this->isFramein)
            this->isPositionUpdated = true;
    }

    CarNode* playerNode = nullptr; ///< the kart that it aims at

protected:
    void setup() override
    {
        Base::setup();
        this->powerStatic.weight = 10;
        this->collisionCheckFlags = CollisionPass::Cars | CollisionPass::Depth;
    }

    bool isAccelerateEnable() const override { return this->isAir; }
    float getFallVelocity() const override { return fallSpeed_; }

    void showHeightOfDrop() { this->showHeightInShadow(xs(600)); }

    /// Draws the shadow in front of the karts that it falls on.
    void bringShadowForward()
    {
        constexpr float depthLead = 10;
        this->carShadowForDisp->setVertexZ(this->carShadowForDisp->getVertexZ() + depthLead);
    }

    float fallSpeed_ = 0;
};

} // namespace kart
