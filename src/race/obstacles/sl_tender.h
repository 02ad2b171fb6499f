#pragma once

#include "race/obstacles/sl.h"

namespace kart {

/// A tender's body, which is drawn just behind or in front of the car ahead of it in the train.
class TenderSprite : public CarSprite {
public:
    void setDepth(float depth) override;

    const SLTender* tenderNode = nullptr;
};

/// A car of a train. It never drives itself. Its body should be a `TenderSprite`.
class SLTender : public SL {
public:
    /// Moves it along the rails.
    void drag(float distance);

    void updateAfterCollide(float dt) override;
    /// It waits with its locomotive, which drags it once it drives.
    bool isIdleUnseen() const override;
    /// It is judged again with its locomotive.
    float wakeLine() const override;
    void onCollideWithOtherCar(CarNode* other, engine::Point contact) override;

    // Set by `SL::addTender`.
    SL* parentSL = nullptr;
    unsigned index = 0;

private:
    void setup() override;
    engine::Animation* getAnimation() const override;
    void catchUpWheels(std::span<const float> frameTimes) override;
    void keepDepthBeforeTheRace();

    float defaultY_ = 0;
};

} // namespace kart
