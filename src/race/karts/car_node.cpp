/*
 * Assembles a car from sprites that share a parent, and answers questions about its place and
 * shape. `init` must come before whatever touches the sprites, such as `reset` or
 * `createBalloonSprite`; entering the scene then stands the body on the ground body. The ground
 * body keeps the car's place on the course while the body carries its height, so shapes, ranking
 * and camera each choose between the two.
 */
#include "race/karts/car_node.h"

#include "app/sound.h"
#include "race/karts/balloon_sprite.h"
#include "race/karts/placement.h"
#include "race/race_world.h"
#include "toolkit/boxed_values.h"

#include <algorithm>

using namespace engine;

namespace kart {
namespace {

/// Ahead of the race's frame step, which moves the car by the faded bounce.
constexpr int bouncePriority = -1;
/// Room in the per-frame lists, so that they do not grow during a race.
constexpr std::size_t usualMaps = 4;
constexpr std::size_t usualContacts = 16;
constexpr std::size_t usualBounceFades = 64;

/// From this height on, the camera follows the body of a car that falls off a block, or that jumps.
constexpr unsigned highFallSteps = 10;
constexpr float highJumpSteps = 8;

} // namespace

bool CarNode::init(std::string name, CarSprite* body, CarShadow* groundBody, float scale)
{
    // The parent becomes the batch for all three sprites, so without one the car is refused before
    // any member changes.
    if (!body || !groundBody || !groundBody->getParent())
        return false;

    name_ = std::move(name);
    baseScale_ = scale;
    ccsRank = ScoreInt::create(0);
    carSprite = body;
    carShadow = groundBody;
    carShadow->setVisible(false);
    carShadowForDisp = make<CarShadow>();
    carShadowForDisp->setFrame(carShadow->getFrame());
    carShadowForDisp->setAnchorPoint(carShadow->getAnchorPoint());

    Node* batch = carShadow->getParent();
    for (Node* sprite : std::initializer_list<Node*>{carShadowForDisp, carShadow, carSprite}) {
        // The members hold references that keep a sprite alive between leaving its old parent and
        // joining the batch.
        sprite->removeFromParent();
        batch->addChild(sprite);
        sprite->setScale(scale);
    }

    currentMapAry.reserve(usualMaps);
    collideSegments.reserve(usualContacts);
    collisionCheckedCars.reserve(usualContacts);
    activeSegments_.reserve(usualContacts);
    bounceFades_.reserve(usualBounceFades);
    idleShake_.init(carSprite);
    createParts();
    return true;
}

void CarNode::createBalloonSprite()
{
    balloonSprite = make<BalloonSprite>(baseScale_);
    carSprite->getParent()->addChild(balloonSprite);
}

void CarNode::setNaviPoints(std::vector<Ref<NaviPoint>> points)
{
    route_.setNaviPoints(std::move(points));
}

void CarNode::reset(Point position)
{
    carShadow->setPosition(position);
    carShadowForDisp->setPosition(position);
    prevPosShadow = carShadow->getBoundingBox().center();
    segmentOnTheBlock = nullptr;
    segmentFallFromBlock = nullptr;
}

void CarNode::onEnter()
{
    Node::onEnter();
    standBodyOnGround();
    scheduleUpdate(bouncePriority);
}

void CarNode::cleanup()
{
    // These are siblings of the node, not its children, so they are taken out of the batch here.
    // The balloon is null unless `createBalloonSprite` ran.
    for (Node* sprite : std::initializer_list<Node*>{carShadow, carShadowForDisp, carSprite, balloonSprite}) {
        if (sprite)
            sprite->removeFromParent();
    }
    Node::cleanup();
}

bool CarNode::isNotObstacle() const
{
    return carNodeType == CarType::Player || carNodeType == CarType::Turtle ||
           carNodeType == CarType::Gorilla || carNodeType == CarType::Rabbit;
}

void CarNode::checkFinishWithOtherKart(unsigned types)
{
    // Kinds add up as bits: 1 and then 4 leave 5, and a query for 5 is true only once both are
    // noted.
    checkedKartMask_ = types == 0 ? 0 : checkedKartMask_ | types;
}

bool CarNode::isCheckedWithOtherKart(unsigned types) const
{
    return types == 0 ? checkedKartMask_ == 0 : (checkedKartMask_ & types) == types;
}

Rect CarNode::boundingBox() const
{
    const auto [scale, align] = solidPart_;
    const Point share{std::max(scale.x, 0.0F), std::max(scale.y, 0.0F)};
    const Point at{std::clamp(align.x, 0.0F, 1.0F), std::clamp(align.y, 0.0F, 1.0F)};
    // With the default share and alignment, a 100 by 40 body gives an 80 by 30 box whose corner
    // lies 10 to the right of the body's and 7.5 above it.
    const Rect body = carSprite->getBoundingBox();
    const Size solid{body.size.width * share.x, body.size.height * share.y};
    const Point corner{body.origin.x + (body.size.width - solid.width) * at.x,
                       body.origin.y + (body.size.height - solid.height) * at.y};
    return worldBoxOf(carSprite, {corner, solid});
}

Quad CarNode::getCarQuadPoints(const Rect& box, float heightScale) const
{
    // The course is seen at a tilt, so the footprint leans back at 120 degrees.
    constexpr Point lean{-0.50000006F, 0.8660254F};
    const Point slant = lean * (box.size.height * heightScale);
    const Point left{box.minX() + 0.2F * box.size.width, box.minY()};
    const Point right{box.maxX(), box.minY()};

    Quad quad{left, right, left + slant, right + slant};
    // The player's footprint moves right by half its lean. A 100 by 40 box at the origin with
    // `heightScale` 1 gives a lower edge from x 20 to 100 and an upper one from 0 to 80; the
    // player's run from 30 to 110 and from 10 to 90.
    if (isPlayerKart()) {
        const Point leftShift{(quad.lowerLeft.x - quad.upperLeft.x) / 2, 0};
        const Point rightShift{(quad.lowerRight.x - quad.upperRight.x) / 2, 0};
        quad = {quad.lowerLeft + leftShift, quad.lowerRight + rightShift, quad.upperLeft + leftShift,
                quad.upperRight + rightShift};
    }
    return quad;
}

Point CarNode::getCarPositionForRanking() const
{
    // At scale 0.5, the default of `init`, this is the right edge of the body at the middle height
    // of the ground body, whatever the anchors. Since y comes from the ground body, the body's
    // height in a jump does not enter into it.
    const float width = carSprite->getTextureRect().size.width;
    const float height = carShadow->getTextureRect().size.height;
    return {carSprite->getPositionX() - 0.5F * width * carSprite->getAnchorPoint().x + 0.5F * width,
            carShadow->getPositionY() - 0.5F * height * carShadow->getAnchorPoint().y + 0.25F * height};
}

Node* CarNode::getCameraTargetSprite() const
{
    // With tiles 32 high, a jump counts as high from 256 on. For a dead car the answer is the
    // ground body in any case.
    const bool isHighUp = (isFallFromBlock && getBlockHeightWithJump(tileSize) >= highFallSteps) ||
                          jumpHeight >= highJumpSteps * tileSize.height || isAura;
    if (isHighUp && !isDead)
        return carSprite;
    return carShadow;
}

void CarNode::playOnScreen(EffectName effect) const
{
    if (isFrameinReal)
        Sound::getInstance()->effect(effect);
}

bool CarNode::isPlayerKart() const
{
    return RaceWorld::getInstance()->isPlayer(this);
}

bool CarNode::isCameraTarget() const
{
    return RaceWorld::getInstance()->getCameraTarget() == this;
}

void CarNode::standBodyOnGround()
{
    const Point ground = carShadow->getPosition();
    prevPosShadow = carShadow->getBoundingBox().center();
    carShadowForDisp->setPosition(ground);
    carSprite->setPosition({ground.x, ground.y + adjustValForYPosition});
    prevPosKart = carSprite->getBoundingBox().center();
}

void CarNode::shift(Point offset)
{
    if (offset == Point{})
        return;
    moveBy(carShadow, offset);
    if (isAir)
        moveBy(carSprite, offset);
}

Point CarNode::alongSlope(Point step) const
{
    const Point turned = rotateAbout(step, {}, pi / 4);
    // Only positive components shrink: a turned 8 becomes 2 on the ground or 4 in the air, while
    // -8 stays -8.
    const float uphill = isAir ? 0.5F : 0.25F;
    return {turned.x > 0 ? turned.x * uphill : turned.x, turned.y > 0 ? turned.y * uphill : turned.y};
}

} // namespace kart
