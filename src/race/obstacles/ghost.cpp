/*
 * Lets a ghost drift toward its target kart until it touches one that is not jumping, then fixes
 * it to that kart. From then on carrier_ is set, which stops the steering, the floating depth and
 * any further clinging. When the kart has shaken it off, leave() shows a puff and removes the
 * ghost a little later. The walk is a held loop, which has to be held, released and forgotten in
 * step with the ghost's own state.
 */
#include "race/obstacles/ghost.h"

#include "app/sound.h"
#include "engine/actions/composite_actions.h"
#include "engine/particles/particle_system.h"
#include "engine/render/animate.h"
#include "engine/render/animation_cache.h"
#include "engine/render/shader_cache.h"
#include "engine/render/texture_cache.h"
#include "race/karts/chance.h"
#include "race/karts/placement.h"
#include "race/race_world.h"
#include "toolkit/actions/sticky.h"
#include "toolkit/p_scale_util.h"

using namespace engine;

namespace kart {
namespace {

constexpr int framesPerWalk = 3;
constexpr float secondsPerFrame = 0.125F;
constexpr float floatingDepth = 3;
constexpr int jumpsToShakeOff = 3;

constexpr float puffSeconds = 0.125F;
constexpr float puffGravityFactor = 4;
constexpr float puffDepth = 20;
constexpr float secondsUntilSpent = 1;

/// The picture is a strip of two walks.
Animation* walkAnimation(int walk)
{
    return AnimationCache::get().findOrAdd(walk == 0 ? "ghost_walk1" : "ghost_walk2", [walk] {
        const Size size{xs(78), ys(62)};
        std::vector<Rect> frames;
        // The second walk starts where the first ends: for walk 1 the frames are 3, 4 and 5 of the
        // strip.
        for (int frame = 0; frame < framesPerWalk; ++frame)
            frames.emplace_back(Point{static_cast<float>(walk * framesPerWalk + frame) * size.width, 0},
                                size);
        return Animation::createFromRects(TextureCache::get().load("obake_ghost.png"), frames,
                                          secondsPerFrame);
    });
}

/// A share of the kart's width or height, from 0.3 to 0.7.
float randomGrip()
{
    return 0.1F * static_cast<float>(3 + randomBelow(5));
}

ParticleSystem* createPuff()
{
    ParticleSystem* puff = ParticleSystem::createMeteor();
    puff->settings().duration = puffSeconds;
    puff->settings().gravity.y *= puffGravityFactor;
    puff->setAutoRemoveOnFinish(true);
    puff->setPositionType(ParticlePositionType::Grouped);
    puff->setVertexZ(puffDepth);
    puff->setShaderProgram(ShaderCache::get().alphaTest());
    return puff;
}

} // namespace

void Ghost::setup()
{
    collisionCheckFlags = CollisionPass::Cars | CollisionPass::Depth;
    powerStatic = {.speed = 0.5F, .performance = 5, .weight = 5, .handle = 5, .offroad = 5};
    solidPart_ = lowSolidPart;
    walk_ = HeldLoop::create(RepeatForever::create(Animate::create(walkAnimation(randomBelow(2)))));
    carSprite->runAction(tagged(walkTag, walk_.get()));
    heldLoops_ = &RaceWorld::getInstance()->getHeldLoops();
}

void Ghost::onExit()
{
    // walk_ and heldLoops_ are both set in setup(), so testing the one covers the other.
    if (walk_)
        heldLoops_->forget(walk_);
    if (carrier_)
        carrier_->removeStuckObject(this);
    Obstacle::onExit();
}

void Ghost::leaveOut(bool isOut)
{
    // Acts only when the state changes, so each hold is paired with one release. The comparison
    // needs the old isLeftOut, which is why the base call comes last.
    if (walk_ && isOut && !isLeftOut)
        heldLoops_->hold(walk_);
    else if (walk_ && !isOut && isLeftOut)
        heldLoops_->release(walk_);
    Obstacle::leaveOut(isOut);
}

Point Ghost::getBaseSpeed() const
{
    // The vertical speed is drawn anew at each call, from 160 to 200 before scaling.
    return {xs(30), ys(static_cast<float>(160 + randomBelow(41)))};
}

Point Ghost::getVelocityForDrive(float /*dt*/)
{
    if (getIsSticky() || !playerNode)
        return {};
    const Point input = steerToward(worldBoxOf(playerNode->carSprite).center());
    // The picture faces left.
    if (input.x != 0)
        carSprite->setFlipX(input.x > 0);
    return input;
}

void Ghost::updateAfterCollide(float dt)
{
    Obstacle::updateAfterCollide(dt);
    // Set after the base call, so that this depth is the one that stays.
    if (!getIsSticky())
        carSprite->setDepth(floatingDepth);
}

void Ghost::onCollideWithOtherCar(CarNode* other, Point /*contact*/)
{
    if (getIsSticky() || (!isFramein && !other->isFramein))
        return;
    // The others dodge by themselves.
    if (other != playerNode)
        other->jump();
    // Tested after the jump above, so a rival that got off the ground is spared and one that could
    // not jump is caught. The player is spared only when already jumping.
    if (!other->isJump)
        clingTo(other);
}

void Ghost::clingTo(CarNode* kart)
{
    carrier_ = kart;
    stuckCount = jumpsToShakeOff;
    kart->addStuckObject(this);
    // A ghost that clings must not go on colliding with karts, its carrier among them.
    collisionCheckFlags &= ~CollisionPass::Cars;

    const float gripX = randomGrip();
    const float gripY = randomGrip();
    carShadow->runAction(StickyInRect::create(kart->carSprite, {gripX, gripY}));
    if (kart->isFrameinReal)
        Sound::getInstance()->effect(EffectName::Ghost);
}

void Ghost::leave()
{
    // carrier_ stays set, so the ghost neither steers nor clings again while it waits to be
    // removed.
    isInVisibleOverAll = true;
    ParticleSystem* puff = createPuff();
    puff->setPosition(convertToNodeSpace(worldBoxOf(carShadow).center()));
    addChild(puff);
    // The puff is a child of the ghost and would go with it, so the ghost outlasts the puff's
    // 0.125 seconds of emission.
    scheduleOnce(
        "dust", [this](float) { dust(); }, secondsUntilSpent);
}

Quad Ghost::getCarQuadPoints(const Rect& box, float /*heightScale*/) const
{
    // A quarter of the box each way, about its middle.
    const Size quarter{box.size.width / 4, box.size.height / 4};
    // A box of 80 by 40 at the origin gives a footprint of 20 by 10 with its corner at (30, 15).
    const Point corner{box.minX() + (box.size.width - quarter.width) / 2,
                       box.minY() + (box.size.height - quarter.height) / 2};
    return CarNode::getCarQuadPoints({corner, quarter}, flatFootprint);
}

} // namespace kart
