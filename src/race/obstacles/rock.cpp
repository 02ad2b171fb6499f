/*
 * Wears down a rock's hit points until it breaks, and spends it once the camera's car is far past
 * it. Collisions lead through `damage` and `destroy` to `shatter`, which marks the rock as spent,
 * plays the sound and tells the delegate. `isCollidable` doubles as the sign that the rock is
 * still whole, so further blows do not report the break again.
 */
#include "race/obstacles/rock.h"

#include "app/sound.h"
#include "engine/actions/actions.h"
#include "race/karts/placement.h"
#include "race/karts/player.h"
#include "race/race_world.h"
#include "race/world/course_map.h"
#include "race/world/map_heights.h"
#include "toolkit/p_scale_util.h"

using namespace engine;

namespace kart {
namespace {

// Above the 20 hit points that a rock starts with, so one blow leaves 20 - 99 = -79 and breaks it.
constexpr int shieldDamage = 99;
constexpr float wobbleScale = 1.05F;
constexpr float wobbleSeconds = 1;

} // namespace

void Rock::setup()
{
    collisionCheckFlags = CollisionPass::Cars;
    powerStatic = {.speed = 5, .performance = 5, .weight = 5, .handle = 5, .offroad = 5};
    solidPart_ = {{0.4F, 0.2F}, {0.525F, 0.15F}};
    if (map)
        standOnMap();
}

void Rock::standOnMap()
{
    const Rect box = worldBoxOf(carShadow);
    const Rect foot = partOf({map->convertToNodeSpace(box.origin), box.size}, middleHalf);
    blockHeight = static_cast<unsigned>(_getHeightForPos(map, foot, this));
    // Needs the `blockHeight` just worked out, as each step of height shifts the depth by
    // `depthPerHeightStep`.
    carShadow->setVertexZ(_getVertexZForPos(map, foot) +
                          static_cast<float>(depthPerHeightStep * blockHeight));
}

bool Rock::damage(int amount)
{
    hitPoints_ -= amount;
    if (hitPoints_ <= 0) {
        destroy();
        return true;
    }
    carSprite->setScale(wobbleScale);
    carSprite->runAction(easeElasticOut(ScaleTo::create(wobbleSeconds, 1.0F)));
    return false;
}

void Rock::destroy()
{
    if (!isCollidable)
        return;
    shatter();
    isCollidable = false;
}

void Rock::shatter()
{
    dust();
    playOnScreen(EffectName::Rock);
    if (crashDelegate)
        crashDelegate->RockCrashDelegate_onCrash(this);
}

void Rock::onCollideWithOtherCar(CarNode* other, Point /*contact*/)
{
    damage(isStruckByShield(other) ? shieldDamage : other->decleaseValForObstacle());
}

bool Rock::isStruckByShield(const CarNode* kart) const
{
    const Player* player = RaceWorld::getInstance()->getPlayer();
    if (kart != player || !player->hasAbility(SpecialAbility::ShieldBumper))
        return false;
    // Spans 0.3 to 0.8 of the sprite's width and 0.2 to 0.7 of its height, so a bumper that
    // touches just the rim of the box does not count as a shield blow.
    constexpr Rect front{0.3F, 0.2F, 0.5F, 0.5F};
    return worldBoxOf(player->getPart(KartPart::Bumper))
        .intersects(worldBoxOf(carSprite, partOf(carSprite->getBoundingBox(), front)));
}

void Rock::updateAfterCollide(float dt)
{
    Obstacle::updateAfterCollide(dt);
    if (lagBehindCamera() > 2 * xs(widestScreen))
        dust();
}

bool Rock::isIdleUnseen() const
{
    return Obstacle::isIdleUnseen() && lagBehindCamera() <= 0;
}

/// The camera's car passing it ends its wait.
float Rock::wakeLine() const
{
    return onCourse(carSprite).x - xs(wakeMargin);
}

Point Rock::onCourse(const Node* node) const
{
    return RaceWorld::getInstance()->getScalableNode()->convertToNodeSpace(worldPositionOf(node));
}

float Rock::lagBehindCamera() const
{
    const CarNode* followed = RaceWorld::getInstance()->getCameraTarget();
    // Without a car to follow, 0 means that the rock is neither spent for distance nor kept from
    // waiting.
    return followed ? worldPositionOf(followed->carSprite).x - worldPositionOf(carSprite).x : 0;
}

Quad Rock::getCarQuadPoints(const Rect& box, float /*heightScale*/) const
{
    return CarNode::getCarQuadPoints(partOf(box, roundFootprint), flatFootprint);
}

} // namespace kart
