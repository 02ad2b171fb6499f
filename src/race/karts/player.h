#pragma once

#include "race/karts/car_node.h"
#include "race/karts/cooldowns.h"
#include "race/karts/kart_parts.h"

#include <cstdint>

namespace kart {

/// The kart that the person drives.
///
/// When it enters the stage it takes its looks, its tuning and its special abilities from the player
/// status. Its body sprite is the driver, and the parts of its equipment follow that. While it races it
/// counts how often each kart parameter is made use of, which later decides how they grow.
class Player : public CarNode {
public:
    void onEnter() override;
    void cleanup() override;
    /// Ends the blinking of an invincible kart, for the wait before the race starts again.
    void retry();

    /// `ability` is a `SpecialAbility`.
    bool hasAbility(unsigned ability) const { return (specialAbilityFlag_ & ability) != 0; }
    engine::Sprite* getPart(KartPart part) const { return parts_[part]; }

    // The usage counters. None moves behind the goal, or while the kart is invincible.

    /// Every frame: a point for every two seconds of good driving.
    void calclatePerformancePoint();
    /// Every frame: a point for entering water, and for every quarter second in water or tar.
    void calclateOffroadPoint();
    /// At every turn: a point when the kart is fast and has changed lane since the last one.
    void calclateHandlingPoint(engine::Point position);

    void updateBeforeCollide(float dt) override;
    void updateAfterCollide(float dt) override;
    bool jump() override;
    bool isCanJump() const override;
    bool water() override;
    bool coaltar() override;
    engine::Point bounce(engine::Point velocity, float angle, engine::Object* source,
                         float duration) override;
    void onCollideWithOtherCar(CarNode* other, engine::Point contact) override;

    engine::Rect boundingBox() const override;
    Quad getCarQuadPoints(const engine::Rect& box, float heightScale) const override;
    engine::Rect getSpriteTextureRect() const override { return wholeKartRect_; }
    engine::Point getCarPositionForRanking() const override;

    /// Set while the segment pass asks for the footprint that it tests against slopes.
    bool isCollisionCheckForSlope = false;

protected:
    void createParts() override;
    void bounce(SegmentInfo* segment) override;
    void landing() override;

private:
    /// What the parts copy from the body sprite.
    struct Pose {
        engine::Point position;
        engine::Point anchor;
        float scaleX = 1;
        float vertexZ = 0;
        float rotation = 0;
        std::uint8_t opacity = 0;
        bool isVisible = false;
    };

    /// They turn with the kart's speed instead of a clock.
    struct StuddedTires {
        engine::Ref<engine::Animation> nearTireFrames;
        engine::Ref<engine::Animation> farTireFrames;
        std::size_t tireFrameIndex = 0;
        float tireFrameTime = 0;
    };

    // player.cpp
    void tune();
    void whistleInLongFall();

    // player_picture.cpp
    void dress();
    Pose getBodyPose() const;
    void equalizePartsAndPlayer();
    void flapWings();
    void turnStuddedTires(float dt);
    engine::Rect fitToPicture(const engine::Rect& box) const;

    // player_usage.cpp
    void calclateWeightPoint();
    void earnPoint(KartParameter parameter);

    KartParts parts_;
    Pose prevSpritePose_;
    StuddedTires tires_;
    float pictureWidth_ = 0;
    engine::Rect wholeKartRect_;

    unsigned specialAbilityFlag_ = 0;
    int extraJumpCount_ = 0;
    bool isFallSoundPlayed_ = false;

    Cooldowns bounceCooldowns_;
    float weightPointCooldown_ = 0;
    float handlingPointCooldown_ = 0;
    float offroadTime_ = 0;
    engine::Point prevHandlingPosition_;
    bool isSegmentBounced_ = false;
};

} // namespace kart
