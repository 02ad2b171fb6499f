#pragma once

#include "race/karts/cooldowns.h"
#include "race/obstacles/obstacle.h"

#include <string_view>
#include <vector>

namespace engine {
class Animation;
}

namespace kart {

class SLTender;

/// What a steam locomotive and its tenders share: great weight, wheels that turn ever faster, and a
/// way of throwing karts off the rails. A locomotive drags its train of tenders along.
class SL : public SteadyObstacle {
public:
    /// Couples a tender. The train is numbered from 1, next to the locomotive.
    void addTender(SLTender* tender);
    /// The depth of the body of the tender with that number.
    float getVertexZFromIndex(unsigned index) const;

    void onExit() override;
    void updateAfterCollide(float dt) override;
    /// Its wheels speed up from the start of the race, wherever it is.
    bool isIdleUnseen() const override { return false; }
    /// Spends the train too.
    void dust() override;

    void onCollideWithOtherCar(CarNode* other, engine::Point contact) override;
    /// Turns a throw along the rails into one across them, and keeps to one side for half a second.
    void forceUpdateBounceParameters(CarNode* other, float& angle) override;
    bool isBounceEnableWithTarget(const CarNode* other) const override;
    Quad getCarQuadPoints(const engine::Rect& box, float heightScale) const override;

protected:
    void setup() override;
    bool isIdleShakeEnable() const override { return false; }
    /// Null for wheels that stand still.
    virtual engine::Animation* getAnimation() const { return nullptr; }
    /// -1 for a train that heads left, against the race, and 1 for one that heads right.
    virtual float getHeading() const { return -1; }

    /// Two frames that lie side by side in the body's texture, shared under a name.
    engine::Animation* wheelAnimation(std::string_view name, const engine::Rect& firstFrame) const;

private:
    void startAnimation();
    void updateAnimation(float t);

    std::vector<engine::Ref<SLTender>> tenderAry_;
    engine::Ref<engine::Action> animationAction_;
    float animationSpeed_ = 1;
    engine::Point prevSpritePosition_;
    Cooldowns bounceUpCooldowns_;
    Cooldowns bounceDownCooldowns_;
};

} // namespace kart
