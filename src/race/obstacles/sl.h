#pragma once

#include "race/karts/cooldowns.h"
#include "race/obstacles/obstacle.h"
#include "race/world/held_times.h"

#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Animation;
}

namespace kart {

class SLTender;

/// What a steam locomotive and its tenders share: great weight, wheels that turn ever faster, and a
/// way of throwing karts off the rails. A locomotive drags its train of tenders along.
class SL : public SteadyObstacle, public HeldTimes::Waiter {
public:
    /// Couples a tender. The train is numbered from 1, next to the locomotive.
    void addTender(SLTender* tender);
    /// The depth of the body of the tender with that number.
    float getVertexZFromIndex(unsigned index) const;

    void onExit() override;
    void updateAfterCollide(float dt) override;
    /// Until it is first near the screen, one that rests waits for something to come near, as long as it
    /// could not set off in this frame.
    bool isIdleUnseen() const override;
    /// Its wheels speed up from the start of the race wherever it is. While it waits they stand, and when
    /// it comes back they turn through each frame that it missed, by that frame's time, so that they show
    /// the very picture that they would have.
    void leaveOut(bool isOut) override;
    /// It still takes its turn at judging its batch, which those that wait in the same batch share.
    const engine::Node* turnWhileLeftOut() const override { return batch_; }
    void updateLeftOut(float dt) override;
    /// Whether it runs, or might set off before this frame is over. Worked out once a frame, for it and
    /// its tenders.
    bool mayRunInThisFrame() const;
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
    /// Whether it runs, or might set off before this frame is over. Once it has set off, a train runs
    /// until it is spent.
    virtual bool mayRun() const { return isFrameinOnce; }
    /// Null for wheels that stand still.
    virtual engine::Animation* getAnimation() const { return nullptr; }
    /// -1 for a train that heads left, against the race, and 1 for one that heads right.
    virtual float getHeading() const { return -1; }

    /// Two frames that lie side by side in the body's texture, shared under a name.
    engine::Animation* wheelAnimation(std::string_view name, const engine::Rect& firstFrame) const;
    /// Steps the wheels by the frame time, sped up, and answers the time that they were stepped by.
    float turnWheels(float dt);
    /// Turns the wheels, and what goes with them, through frames in which the train was left out.
    virtual void catchUpWheels(std::span<const float> frameTimes);

private:
    /// Left out, it neither moves nor drags its train, and nothing of it shows: only its wheels and its
    /// cooldowns miss the steps.
    void catchUp(std::span<const float> frameTimes) override;
    void startAnimation();
    void updateAnimation(float t);

    std::vector<engine::Ref<SLTender>> tenderAry_;
    engine::Ref<engine::Action> animationAction_;
    float animationSpeed_ = 1;
    engine::Point prevSpritePosition_;
    // What a frame reads of one that waits, side by side.
    /// The step of the race for which `mayRun_` holds.
    mutable std::uint64_t mayRunStep_ = std::numeric_limits<std::uint64_t>::max();
    mutable bool mayRun_ = true;
    /// The sprite batch of its nodes.
    const engine::Node* batch_ = nullptr;
    /// The race's, which outlive it.
    HeldTimes* stepTimes_ = nullptr;
    Cooldowns bounceUpCooldowns_;
    Cooldowns bounceDownCooldowns_;
};

} // namespace kart
