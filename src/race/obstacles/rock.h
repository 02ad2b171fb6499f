#pragma once

#include "race/obstacles/obstacle.h"

namespace kart {

class Rock;

class RockCrashDelegate {
public:
    virtual ~RockCrashDelegate() = default;
    /// The rock has broken, by blows or by landing.
    virtual void RockCrashDelegate_onCrash(Rock* rock) = 0;
};

/// A boulder on the track. It cannot be pushed, and breaks after twenty blows or one of a shield.
class Rock : public SteadyObstacle {
public:
    /// Answers whether that was the last blow.
    bool damage(int amount);
    /// Breaks the rock, unless it is broken already.
    void destroy();

    void updateAfterCollide(float dt) override;
    /// One that the camera has passed is spent further on, seen or not, so it is never left to wait.
    bool isIdleUnseen() const override;
    float wakeLine() const override;
    void onCollideWithOtherCar(CarNode* other, engine::Point contact) override;
    bool isPositionRocked() const override { return true; }
    Quad getCarQuadPoints(const engine::Rect& box, float heightScale) const override;

    RockCrashDelegate* crashDelegate = nullptr;
    /// Gives the rock its height and depth, when set before it enters the stage.
    CourseMap* map = nullptr;

protected:
    void setup() override;
    void shatter();

    /// How far the car that the camera follows is past it, in world space; 0 while there is none.
    float lagBehindCamera() const;
    /// Where a node of the rock is in the space of the scalable node, which the camera and the zoom leave.
    engine::Point onCourse(const engine::Node* node) const;
    /// Spares the rounding between that space and the world's, in a wake line.
    static constexpr float wakeMargin = widestScreen / 4;

private:
    void standOnMap();
    bool isStruckByShield(const CarNode* kart) const;

    int hitPoints_ = 20;
};

} // namespace kart
