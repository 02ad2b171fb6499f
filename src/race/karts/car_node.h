#pragma once

#include "race/karts/car_particles.h"
#include "race/karts/car_sprites.h"
#include "race/karts/car_state.h"
#include "race/karts/collision_status_interface.h"
#include "race/karts/fade.h"
#include "race/karts/idle_shake.h"
#include "race/karts/quad.h"
#include "race/karts/route_follower.h"

#include <limits>
#include <string>
#include <vector>

namespace kart {

class BalloonSprite;
class ScoreInt;
class StuckObject;
enum class EffectName;
enum class SegmentType : unsigned;

/// Everything that drives on a course: the player, the rivals and the moving obstacles.
///
/// The node draws nothing but its particles. Its body, its ground body and its drawn shadow are siblings
/// in a sprite batch; it moves them, and takes them along when it is removed. Each frame the race calls
/// `updateBeforeCollide`, `collide` with no direction, `updatePreSegmentCollision`, the collision passes
/// and `updateAfterCollide`.
class CarNode : public engine::Node, public CollisionStatusInterface, public CarState {
public:
    /// The body's rotation while it climbs a slope.
    static constexpr float slopeTilt = -45;

    // Set-up

    /// Builds the car round two sprites. The ground body must have a parent, which the body then shares.
    bool init(std::string name, CarSprite* body, CarShadow* groundBody, float scale = 0.5F);
    void createBalloonSprite();
    void setNaviPoints(std::vector<engine::Ref<NaviPoint>> points);
    /// Puts the car on a start position.
    void reset(engine::Point position);
    /// Puts the body on the ground body, wherever it was before.
    void onEnter() override;
    void cleanup() override;

    const std::string& getName() const { return name_; }
    bool isNotObstacle() const;
    bool takesPart(unsigned pass) const { return (collisionCheckFlags & pass) != 0; }

    // The frame

    virtual void updateBeforeCollide(float dt);
    virtual void updatePreSegmentCollision(float dt);
    virtual void updateAfterCollide(float dt);
    /// Whether a frame would change nothing about it while nothing comes near it, so that the race may
    /// leave it out of its passes until something could.
    virtual bool isIdleUnseen() const { return false; }
    /// Takes it out of this frame's passes, or back in. What is left out rests, so its per-frame update,
    /// which only fades a bounce, pauses meanwhile.
    virtual void leaveOut(bool isOut);
    /// For one that is idle unseen: the x, in the space of the scalable node, at which the body of the car
    /// that the camera follows must arrive before that car could end its being idle, while the zoom stays.
    /// Beyond every course for most, which only the screen or a moving car on a map near them can wake.
    virtual float wakeLine() const { return std::numeric_limits<float>::infinity(); }
    /// Left out, what it still takes a turn in the last pass of a frame for, through `updateLeftOut`, or
    /// null. The cars left out that take one for the same node share it: the last of them in the race's
    /// order takes it.
    virtual const engine::Node* turnWhileLeftOut() const { return nullptr; }
    /// What a frame still does to it while it is left out, in the turn in which `updateAfterCollide` would
    /// have run and with the same time.
    virtual void updateLeftOut(float /*dt*/) {}

    // Driving

    /// One frame of motion. The input's x is the throttle and its y the steering, both from -1 to 1.
    void applyVelocity(engine::Point input, float dt);
    /// The input that steers from one point toward another.
    static engine::Point convertToVelocity(engine::Point target, engine::Point from);
    /// Points a second for each unit of drive, and at full steering.
    virtual engine::Point getBaseSpeed() const;
    /// Slows the car for a while; a heavy one gets over it sooner.
    void stress(float duration);

    // Events. Each answers whether it happened.

    virtual bool jump();
    virtual bool isCanJump() const;
    virtual bool highJump();
    bool nitro();
    void stopNitro() { isNitro = false; }
    /// Makes the car invincible for a while.
    bool muteki(float duration);
    bool isMuteki() const { return isMuteki_; }
    virtual bool fallFromMap();
    virtual bool crash();

    /// The car does not own what clings to it.
    void addStuckObject(StuckObject* object);
    void removeStuckObject(StuckObject* object);
    bool hasStuckObject() const { return !stuckObjects_.empty(); }

    // Surfaces

    /// False on a shaking surface, which keeps the car dry.
    virtual bool water();
    virtual bool coaltar();
    virtual void splash(engine::Point position, bool force);
    virtual void tremble();
    void aura(const SegmentInfo* segment);
    void speed(SegmentInfo* segment);
    void slope(const SegmentInfo* segment);
    void slopeOff();
    void nojump();
    void breakOn(SegmentInfo* segment);
    void breakOff() { isBreak = false; }
    void reverse() { isReverse = true; }
    void back(float distance);

    // Blocks. A segment may be null.

    void onTheBlock(unsigned height, SegmentInfo* segment);
    void fallFromBlock(unsigned steps, SegmentInfo* segment);
    /// Drops the car to a height, and at least to the foot of the wall, which is in world space.
    void fallByWall(const engine::Rect& wall, unsigned height);
    unsigned getBlockHeightWithJump(engine::Size tile) const;

    // Walls and other cars

    /// Records a hit and, when a wall is given, bounces off it. `None` opens a new frame.
    void collide(CollisionDirection direction, SegmentInfo* segment = nullptr);
    void setCollisionIntercectionX(float x);
    void setCollisionIntercectionY(float y);
    /// Moves the car by its running bounce and by the push-out, which is then spent.
    void applyCollisionValue(float dt);
    /// Pushes the car along an angle in degrees, fading over the duration. Answers the push.
    virtual engine::Point bounce(engine::Point velocity, float angle, engine::Object* source, float duration);
    /// A burst of sparks at a point in world space.
    void bounceEmitter(engine::Point position);
    engine::Point getBounceVelocityForCars() const;

    // What the pass of car against car asks

    virtual void onCollideWithOtherCar(CarNode* /*other*/, engine::Point /*contact*/) {}
    /// Lets the heavier car of a pair change the angle at which it throws the other.
    virtual void forceUpdateBounceParameters(CarNode* /*other*/, float& /*angle*/) {}
    virtual bool isBounceEnable() const { return true; }
    virtual bool isBounceEnableWithTarget(const CarNode*) const { return true; }
    virtual bool isThroughCollisionCars(const CarNode*) const { return false; }
    /// Whether nothing can move it.
    virtual bool isPositionRocked() const { return false; }
    /// Whether two cars of its class pass through each other.
    virtual bool isSkipSameType() const { return false; }
    /// The hit points that one blow of this car takes from a rock.
    int decleaseValForObstacle() const { return 1; }
    /// Notes kinds of kart, as `CarType` bits, that it is done with for this frame. 0 forgets them all.
    void checkFinishWithOtherKart(unsigned types);
    /// Whether all these kinds are noted; for 0, whether none is.
    bool isCheckedWithOtherKart(unsigned types) const;

    // Shapes

    /// The solid part of the body, with its corner in world space.
    virtual engine::Rect boundingBox() const;
    /// The footprint of the car when its ground body fills `box`.
    virtual Quad getCarQuadPoints(const engine::Rect& box, float heightScale) const;
    virtual engine::Rect getSpriteTextureRect() const { return carSprite->getTextureRect(); }
    virtual engine::Point getCarPositionForRanking() const;
    /// What the camera follows up and down: the body in high flight, otherwise the ground body.
    engine::Node* getCameraTargetSprite() const;

    engine::Ref<CarSprite> carSprite;
    engine::Ref<CarShadow> carShadow;
    engine::Ref<CarShadow> carShadowForDisp;
    engine::Ref<BalloonSprite> balloonSprite;
    engine::Ref<ScoreInt> ccsRank; ///< its placing

protected:
    /// The share of the body that `boundingBox` covers, and where in the body that lies.
    struct SolidPart {
        engine::Point boundingBoxScale{0.8F, 0.75F};
        engine::Point boundingBoxAlign{0.5F, 0.75F};
    };

    static constexpr int mutekiActionTag = 9876;

    /// Seconds over which the push of a jump fades.
    static constexpr float getJumpDuration() { return 0.125F; }

    /// The end of `init`, for a car that has more sprites.
    virtual void createParts() {}
    virtual void autoDrive(float dt);
    virtual engine::Point getVelocityForDrive(float dt) { return route_.getVelocityByNavi(dt); }
    virtual bool isAccelerateEnable() const { return isAura || !isAir || isHighJump; }
    virtual float getFallVelocity() const;
    virtual bool isIdleShakeEnable() const { return !isPositionRocked(); }
    /// Off a wall: back the way it came, or aside along a slanted one.
    virtual void bounce(SegmentInfo* segment);
    virtual void landing();
    /// Runs a while after a fall or a crash.
    virtual void reborn();

    bool jump(float duration);
    /// Whether it stands still on the ground, untouched, with no push, fade or wait of its own running.
    bool isAtRest() const;
    /// Brings a dead car back to life where it is.
    void revive();
    /// Moves the drawn shadow's size and strength with the height; it is smallest at about `reach` / 2.
    void showHeightInShadow(float reach);
    bool isOnStrip(SegmentType kind) const;
    void playOnScreen(EffectName effect) const;

    SolidPart solidPart_;
    RouteFollower route_{*this};
    CarParticles particles_{*this};
    /// Seconds of good driving, from -2 to 2.
    float performanceTime_ = 0;
    /// Seconds since the body last rose.
    float fallDelta_ = 0;
    bool wasWater_ = false;

private:
    /// One axis of a bounce.
    struct BounceFade {
        Fade fade;
        bool isAlongX = false;
        bool isOver = false;
    };

    struct AuraLift {
        float auraDelta = 0;   ///< seconds left
        float multValAura = 0; ///< seconds spent on the aura; the lift grows with them
        float auraVelocity = 0;
        float auraHeight = 0; ///< it lifts no higher
        bool wasAura = false;
    };

    static constexpr float trembleClockStart = 5;

    bool isPlayerKart() const;
    bool isCameraTarget() const;
    void standBodyOnGround();
    /// Moves the ground body, and in the air the body too.
    void shift(engine::Point offset);
    engine::Point alongSlope(engine::Point step) const;

    // car_node_frame.cpp
    void animateBody(float dt);
    void fly(float dt);
    void rise(float dt);
    Fade* getRunningJumpPush();
    void showTremble();
    float getBodyHeight() const;
    /// Answers whether it had sunk in.
    bool liftBodyOutOfGround();
    void followGroundBody();
    void updateVisibility();
    void updateBalloon(float dt);

    // car_node_motion.cpp
    float getSteeringResponse() const;
    void brakeToStop(float t);
    void updateDrive(float throttle, float t);
    bool hasSlopeDrag() const;
    float applyGrip(float drive);
    void advance(float forward, float sideways);
    bool isHighAboveSlope() const;
    void tickAura(float t);
    void gainPerformanceTime();
    void losePerformanceTime();

    // car_node_events.cpp
    void takeOff();
    void restartFall();
    void shakeOffStuckObject();
    void die(EffectName effect);

    // car_node_surfaces.cpp
    bool enterPuddle(bool& isInside, bool wasInside);
    bool activate(SegmentInfo* segment);
    engine::Point stepsUp(unsigned steps) const;

    // car_node_bounce.cpp
    /// Fades the bounces. The engine calls it ahead of the race's frame step.
    void update(float dt) override;
    void hitWall(SegmentInfo* segment);
    void setBounceVelocityX(float velocity);
    void stopBounce();

    std::string name_;
    float baseScale_ = 1;
    IdleShake idleShake_;
    Fade jumpTween_;
    Fade highJumpTween_;
    std::vector<BounceFade> bounceFades_;
    /// The speed strips and brake strips in effect.
    std::vector<engine::Ref<SegmentInfo>> activeSegments_;
    std::vector<StuckObject*> stuckObjects_;
    AuraLift lift_;
    unsigned checkedKartMask_ = 0;
    float multValFall_ = 0;  ///< share of the fall velocity
    float nitroMultVal_ = 0; ///< how much faster time runs for a boosting car
    float jumpWaitTime_ = 0;
    float splashWaitTime_ = 0;
    float trembleTime_ = 0;
    float currentSkewY_ = 0;
    bool wasCoaltar_ = false;
    bool isMuteki_ = false;
};

} // namespace kart
