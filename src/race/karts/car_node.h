#pragma once

#include "engine/scene/node.h"
#include "race/karts/car_sprites.h"
#include "race/karts/car_state.h"
#include "race/karts/collision_status_interface.h"
#include "race/karts/quad.h"

#include <string>
#include <vector>

namespace kart {

class BalloonSprite;
class NaviPoint;
class ScoreInt;
class StuckObject;

/// Everything that drives on a course: the player, the rivals and the moving obstacles.
///
/// The node draws nothing but its particles. Its body, its ground body and its drawn shadow are siblings
/// in a sprite batch, and it moves them. Each frame the race calls `updateBeforeCollide`, `collide` with
/// no direction, `updatePreSegmentCollision`, the collision passes and `updateAfterCollide`.
class CarNode : public engine::Node, public CollisionStatusInterface, public CarState {
public:
    /// Sets the car up round two sprites. The ground body must have a parent, which the body then shares.
    bool init(std::string name, CarSprite* body, CarShadow* groundBody, float scale = 0.5F);
    void createBalloonSprite();
    void setNaviPoints(std::vector<engine::Ref<NaviPoint>> points);
    /// Puts the car on a start position.
    void reset(engine::Point position);

    const std::string& getName() const { return name_; }
    bool isNotObstacle() const;
    bool takesPart(unsigned pass) const { return (collisionCheckFlags & pass) != 0; }

    // The frame
    virtual void updateBeforeCollide(float dt);
    virtual void updatePreSegmentCollision(float dt);
    virtual void updateAfterCollide(float dt);

    // Driving
    /// One frame of motion. The input's x is the throttle and its y the steering, both from -1 to 1.
    void applyVelocity(engine::Point input, float dt);
    /// The input that steers from one point toward another.
    static engine::Point convertToVelocity(engine::Point target, engine::Point from);
    virtual engine::Point getBaseSpeed() const;
    /// Slows the car for a while; a heavy one gets over it sooner.
    void stress(float duration);

    // Events. Each answers whether it happened.
    virtual bool jump();
    virtual bool isCanJump() const;
    virtual bool highJump();
    bool nitro();
    /// Makes the car invincible for a while.
    bool muteki(float duration);
    bool isMuteki() const { return isMuteki_; }
    virtual bool fallFromMap(engine::TileMap* map);
    virtual bool crash(engine::TileMap* map);
    void addStuckObject(StuckObject* object);

    // Surfaces
    virtual bool water(SegmentInfo* segment);
    virtual bool coaltar(SegmentInfo* segment);
    virtual void splash(engine::Point position, bool force);
    virtual void tremble();
    void aura(SegmentInfo* segment);
    void speed(SegmentInfo* segment);
    void slope(SegmentInfo* segment);
    void slopeOff();
    void nojump();
    void breakOn(SegmentInfo* segment);
    void reverse() { isReverse = true; }
    void back(float distance);

    // Blocks
    void onTheBlock(unsigned height, SegmentInfo* segment);
    void fallFromBlock(unsigned steps, SegmentInfo* segment);
    /// The wall is in world space. A height above the car's own drops it by nothing.
    void fallByWall(const engine::Rect& wall, unsigned height);
    unsigned getBlockHeightWithJump(engine::Size tile) const;

    // Walls and other cars
    /// Records a hit and, when a wall is given, bounces off it. `None` opens a new frame.
    void collide(CollisionDirection direction, SegmentInfo* segment = nullptr);
    void setCollisionIntercectionX(float x);
    void setCollisionIntercectionY(float y);
    /// Moves the car by its running bounce and by the push-out, which is then spent.
    void applyCollisionValue(float dt);
    virtual engine::Point bounce(SegmentInfo* segment);
    /// Pushes the car along an angle in degrees, fading over the duration. Answers the push.
    virtual engine::Point bounce(engine::Point velocity, float angle, engine::Object* source, float duration);
    /// A burst of sparks at a point in world space.
    void bounceEmitter(engine::Point position);
    virtual void onCollideWithOtherCar(engine::TileMap*, CarNode* /*other*/, engine::Point /*contact*/) {}
    /// Lets the heavier car of a pair change the angle at which it throws the other.
    virtual void forceUpdateBounceParameters(CarNode* /*other*/, float& /*angle*/) {}
    engine::Point getBounceVelocityForCars() const;
    virtual bool isBounceEnable() const { return true; }
    virtual bool isBounceEnableWithTarget(const CarNode*) const { return true; }
    /// Whether nothing can move it.
    virtual bool isPositionRocked() const { return false; }
    virtual bool isThroughCollisionCars(const CarNode*) const { return false; }
    /// Whether two cars of its class pass through each other.
    virtual bool isSkipSameType() const { return false; }

    // Shapes
    /// The footprint of the car when its ground body fills `box`.
    virtual Quad getCarQuadPoints(const engine::Rect& box, float heightScale) const;
    virtual engine::Rect getSpriteTextureRect() const;
    virtual engine::Point getCarPositionForRanking() const;
    /// What the camera follows up and down: the body in high flight, otherwise the ground body.
    engine::Node* getCameraTargetSprite() const;

    engine::Ref<CarSprite> carSprite;
    engine::Ref<CarShadow> carShadow;
    engine::Ref<CarShadow> carShadowForDisp;
    engine::Ref<ScoreInt> ccsRank; ///< its placing

private:
    std::string name_;
    bool isMuteki_ = false;
};

} // namespace kart
