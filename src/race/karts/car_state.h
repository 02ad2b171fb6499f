#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
#include <vector>

namespace kart {

class CarNode;
class CourseMap;
class SegmentInfo;

/// The bits of `collisionCheckFlags`: the passes of the frame step that a car takes part in.
struct CollisionPass {
    enum : unsigned {
        Cars = 1,
        Segments = 2,
        Pickups = 4,
        Height = 8,
        Depth = 16,
        Fall = 32,
        Walls = 64,
        AllButWalls = Cars | Segments | Pickups | Height | Depth | Fall,
    };
};

/// The racers' values of `carNodeType`. Obstacles are numbered from 5 up, so one of them is also an 8.
struct CarType {
    enum : unsigned { Player = 1, Turtle = 2, Gorilla = 4, Rabbit = 8 };
};

/// What a car shares with the collision passes, the race and the courses. All of them read and write it.
struct CarState {
    /// The tuning.
    struct PowerStatic {
        float speed = 0;       ///< top drive
        float performance = 0; ///< acceleration
        float weight = 0;      ///< stands firm in a bounce, but is slower to get going
        float handle = 0;      ///< how quickly the steering answers
        float offroad = 0;     ///< grip on water and tar; 5 loses nothing
    };

    // What it is
    unsigned carNodeType = 0;
    PowerStatic powerStatic;
    unsigned collisionCheckFlags = CollisionPass::AllButWalls;
    bool isCollidable = true;
    float adjustValForYPosition = 0; ///< how far the body stands above the ground body

    // In the race
    unsigned nitroNum = 0;
    float elapsedXVal = 0; ///< distance driven along the course
    bool isGoal = false;
    bool isStop = false; ///< brakes as it does behind the goal
    bool isAutoDrive = false;
    bool isInterVeneEnable = false; ///< may turn back along its route when it is stuck
    bool isDotProductFlip = false;  ///< has turned back
    bool isRetryFromInvene = false; ///< is trying the place where it got stuck again

    // Where it is
    std::vector<CourseMap*> currentMapAry;
    engine::Size tileSize;       ///< a height step is one tile high
    engine::Point prevPosShadow; ///< centre of the ground body at the end of the last frame
    engine::Point prevPosKart;   ///< the same of the body sprite
    bool isPositionUpdated = false;
    bool isFramein = false;          ///< near the screen
    bool isFrameinReal = false;      ///< on it: only then is the car heard and animated
    bool isInVisibleOverAll = false; ///< hidden for good
    bool isLeftOut = false;          ///< idle far from the screen and every moving car in this frame
    std::uint64_t raceOrder = 0;     ///< grows along the race's list of cars, which keeps that order

    // Motion
    engine::Point moveVelocity;  ///< this frame's input, with the steering smoothed
    float speedMultValPlus = 0;  ///< forward drive
    float speedMultValMinus = 0; ///< backward drive
    float speedLowPassed = 0;    ///< points in a frame of standard length, boost left out
    float stressTime = 0;        ///< seconds of slow-down left
    bool isNitro = false;

    // In the air
    float jumpHeight = 0; ///< of the body above the ground body
    bool isAir = false;
    bool isJump = false;
    bool isHighJump = false;
    bool isRizeup = false;
    bool isAura = false;      ///< an aura is lifting it
    bool isAirByAura = false; ///< and stays set until it lands
    bool isFallFromSlope = false;
    bool isFallFromBlock = false;
    bool isFallByWall = false;
    bool isFallFromMap = false; ///< set by a crash too
    bool isDead = false;        ///< waiting to be reborn

    // Heights, in steps
    unsigned blockHeight = 0;     ///< the one it stands on
    unsigned blockHeightReal = 0; ///< that of the tiles under it
    unsigned slopeStartHeight = 0;
    SegmentInfo* segmentOnTheBlock = nullptr;    ///< the edge that it climbed
    SegmentInfo* segmentFallFromBlock = nullptr; ///< the edge that it dropped from
    bool isOnTheBlock = false;                   ///< entered a block in this frame
    bool isNoHeight = false;                     ///< has no ground under it

    // The surface under it in this frame
    bool isSlope = false;
    bool isWater = false;
    bool isCoaltar = false;
    bool isTremble = false;
    bool isSpeed = false;
    bool isBreak = false;
    bool isNoJump = false;
    bool isNoFall = false;
    bool isDeadFall = false;
    bool isReverse = false;
    bool isBack = false;
    float backDistance = 0; ///< left to back up

    // Contacts
    std::vector<CarNode*> collisionCheckedCars; ///< already tested against it in this frame
    std::vector<SegmentInfo*> collideSegments;  ///< touched in this frame
    float collisionIntercectionX = 0;           ///< the push-out; set through `CarNode`
    float collisionIntercectionY = 0;
    float bounceVelocityX = 0;
    float bounceVelocityY = 0;
    bool isBounce = false;
    bool isWeightBounce = false; ///< the running bounce also takes drive away
};

} // namespace kart
