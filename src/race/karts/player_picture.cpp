// The player's kart as it is seen: its parts, and the shapes that follow from their size.

#include "race/karts/player.h"

#include "engine/actions/composite_actions.h"
#include "engine/render/animation.h"
#include "engine/render/sprite_frame_cache.h"
#include "race/karts/equipment_view.h"
#include "race/karts/placement.h"
#include "save/player_status.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {
namespace {

/// Studded tires turn no faster above this speed, and show a new frame after this much speed times time.
constexpr float fastestTireSpeed = 8;
constexpr float tireFrameSpan = 0.25F;

} // namespace

void Player::dress()
{
    const Dictionary& equipment = PlayerStatus::getInstance()->getEquipmentDict();
    prevSpritePose_ = getBodyPose();
    for (KartPart part : allKartParts) {
        Animation* frames = parts_.dress(part, equipment, KartSize::Race);
        if (frames && categoryOf(part) == ItemCategory::Tire) {
            (part == KartPart::TireNear ? tires_.nearTireFrames : tires_.farTireFrames) = frames;
            parts_[part]->stopAllActions();
        }
    }

    pictureWidth_ = EquipmentView::create(equipment)->updateView(equipment).size.width * 0.5F;
    if (const SpriteFrame* wholeKart = SpriteFrameCache::get().find("racing_kart2.png"))
        wholeKartRect_ = wholeKart->getRect();
}

Player::Pose Player::getBodyPose() const
{
    return {carSprite->getPosition(), carSprite->getAnchorPoint(), carSprite->getScaleX(),
            carSprite->getVertexZ(),  carSprite->getRotation(),    carSprite->getOpacity(),
            carSprite->isVisible()};
}

void Player::equalizePartsAndPlayer()
{
    const Pose now = getBodyPose();
    const Pose before = std::exchange(prevSpritePose_, now);

    for (Sprite* part : parts_) {
        if (now.position != before.position)
            moveBy(part, now.position - before.position);
        if (now.anchor != before.anchor)
            part->setAnchorPoint(now.anchor);
        if (now.scaleX != before.scaleX)
            part->setScaleX(now.scaleX);
        if (now.vertexZ != before.vertexZ)
            part->setVertexZ(now.vertexZ);
        if (now.opacity != before.opacity)
            part->setOpacity(now.opacity);
        if (now.rotation != before.rotation) {
            part->setRotation(now.rotation);
            part->setPosition(
                rotateAbout(part->getPosition(), now.position, toRadians(before.rotation - now.rotation)));
        }
        if (now.isVisible != before.isVisible)
            part->setVisible(now.isVisible);
    }
}

void Player::flapWings()
{
    for (KartPart wing : {KartPart::OptionNear, KartPart::OptionFar}) {
        if (auto* flapping = static_cast<Speed*>(parts_[wing]->getActionByTag(partAnimationTag)))
            flapping->setSpeed(isJump && isRizeup ? 1 : 0);
    }
}

void Player::turnStuddedTires(float dt)
{
    if (!tires_.nearTireFrames || !tires_.farTireFrames || speedLowPassed == 0)
        return;
    tires_.tireFrameTime += dt * std::min(std::abs(speedLowPassed), fastestTireSpeed);
    if (tires_.tireFrameTime <= tireFrameSpan)
        return;
    tires_.tireFrameTime -= tireFrameSpan;

    const auto& nearFrames = tires_.nearTireFrames->getFrames();
    const auto& farFrames = tires_.farTireFrames->getFrames();
    const std::size_t count = std::min(nearFrames.size(), farFrames.size());
    tires_.tireFrameIndex = (tires_.tireFrameIndex + (speedLowPassed > 0 ? 1 : count - 1)) % count;
    parts_[KartPart::TireNear]->setFrame(nearFrames[tires_.tireFrameIndex]);
    parts_[KartPart::TireFar]->setFrame(farFrames[tires_.tireFrameIndex]);
}

Rect Player::boundingBox() const
{
    return fitToPicture(CarNode::boundingBox().movedBy({0, -ys(20)}));
}

Quad Player::getCarQuadPoints(const Rect& box, float heightScale) const
{
    return CarNode::getCarQuadPoints(isCollisionCheckForSlope ? box : fitToPicture(box), heightScale);
}

/// Gives the box the width of the dressed kart, about its middle. The width is taken as a share of the
/// box's, so that it rounds as the box does.
Rect Player::fitToPicture(const Rect& box) const
{
    const float share = box.size.width > 0 ? std::max(pictureWidth_ / box.size.width, 0.0F) : 0;
    const float width = box.size.width * share;
    return {box.minX() + (box.size.width - width) / 2, box.minY(), width, box.size.height};
}

Point Player::getCarPositionForRanking() const
{
    // The body sprite is only the driver, and the kart's nose lies ahead of it.
    return CarNode::getCarPositionForRanking() + Point{xs(25), 0};
}

} // namespace kart
