// What a car does about the ground under it: puddles, strips, slopes and blocks.

#include "race/karts/car_node.h"

#include "app/sound.h"
#include "race/karts/frame_time.h"
#include "race/karts/placement.h"
#include "race/world/segment_info.h"
#include "toolkit/lists.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>

using namespace engine;

namespace kart {
namespace {

/// From this speed on, a self-driving car hops through water and tar.
constexpr float puddleHopSpeed = 2;
constexpr float splashWait = 0.2F;
constexpr float auraSeconds = 0.4F;
constexpr float speedStripPush = 250;
constexpr float speedStripSeconds = 1;
constexpr float brakeStripStress = 0.25F;

/// Heights are unsigned, and a difference must not wrap round.
unsigned stepsAbove(unsigned height, unsigned floor)
{
    // 5 above 3 is 2, while 3 above 5 is 0 and not a huge unsigned number.
    return height > floor ? height - floor : 0;
}

} // namespace

bool CarNode::water()
{
    return enterPuddle(isWater, wasWater_);
}

bool CarNode::coaltar()
{
    return enterPuddle(isCoaltar, wasCoaltar_);
}

bool CarNode::enterPuddle(bool& isInside, bool wasInside)
{
    // A trembling strip wins over a puddle. tremble() also clears both puddle flags, so it does
    // not matter which of them is met first.
    if (isTremble)
        return false;
    if (!wasInside)
        playOnScreen(EffectName::Water);
    // Set before the hop below, because jump() reads isCoaltar: a car in tar may hop even where
    // jumping is barred, but at half strength.
    isInside = true;
    if (isAutoDrive && !isGoal && speedLowPassed >= puddleHopSpeed)
        jump();
    return true;
}

void CarNode::splash(Point position, bool force)
{
    // The wait is compared with its full value, so the first run-down in updateBeforeCollide()
    // already allows another splash. The rest of the wait only keeps isAtRest() from answering
    // true.
    const bool hasSplashedThisFrame = splashWaitTime_ >= splashWait;
    if (!isFrameinReal || isInVisibleOverAll || (speedLowPassed == 0 && !force) || hasSplashedThisFrame)
        return;
    splashWaitTime_ = splashWait;
    particles_.splash(position, carShadow->getVertexZ() + 1, speedLowPassed, isCoaltar);
}

void CarNode::tremble()
{
    isTremble = true;
    isWater = isCoaltar = false;
    if (trembleTime_ == 0)
        trembleTime_ = trembleClockStart;
}

void CarNode::aura(const SegmentInfo* segment)
{
    if (!lift_.wasAura && isPlayerKart())
        playOnScreen(EffectName::Aura);
    // The aura takes over from a jump: the car counts as airborne, but no longer as jumping.
    isAirByAura = isAir = isAura = true;
    isHighJump = isJump = false;
    restartFall();
    // A weight of 2 halves the time to 0.2 seconds; weights up to 1 keep the full 0.4.
    lift_.auraDelta = powerStatic.weight > 1 ? auraSeconds / powerStatic.weight : auraSeconds;
    // The lift grows for as long as contact lasts, and landing() sets it back to zero.
    lift_.multValAura += cappedFrameTime();
    lift_.auraVelocity = segment->auraVelocity;
    lift_.auraHeight = segment->auraHeight;
}

void CarNode::speed(SegmentInfo* segment)
{
    // A segment may be missing, and then no sound is played. The push below is given on each call,
    // not just on entry.
    if (segment && activate(segment))
        playOnScreen(EffectName::SpeedStrip);
    // A bounce divides by the weight, and this push is the same for a heavy kart.
    const float push = xs(speedStripPush) * (powerStatic.weight + 0.5F) * std::max(speedLowPassed, 0.0F);
    bounce({push, 0}, 0, nullptr, speedStripSeconds);
    isSpeed = true;
}

void CarNode::breakOn(SegmentInfo* segment)
{
    isBreak = true;
    // Only a self-driving car is stressed here, and only once for each time it comes onto the
    // strip.
    if (isAutoDrive && activate(segment))
        stress(brakeStripStress);
}

/// Answers whether the car has only just come onto the strip.
bool CarNode::activate(SegmentInfo* segment)
{
    // The entry stays until updatePreSegmentCollision() finds the strip no longer touched.
    if (contains(activeSegments_, segment))
        return false;
    activeSegments_.emplace_back(segment);
    return true;
}

bool CarNode::isOnStrip(SegmentType kind) const
{
    return std::ranges::any_of(activeSegments_,
                               [kind](const SegmentInfo* strip) { return strip->segmentType == kind; });
}

void CarNode::nojump()
{
    // Landing comes first and also starts the wait before the next jump. The ban itself lasts
    // until the next updateBeforeCollide().
    landing();
    isNoJump = true;
}

void CarNode::back(float distance)
{
    isBack = true;
    backDistance = distance;
}

void CarNode::slope(const SegmentInfo* segment)
{
    const unsigned height = segment->height;
    // The height is checked only on entry: a car that reaches 2 cannot get onto a slope at 3. Once
    // on the slope, it is carried up with it.
    if (!isSlope) {
        if (height > getBlockHeightWithJump(tileSize))
            return;
        slopeStartHeight = height;
    }
    isSlope = true;
    isFallFromSlope = false;
    blockHeight = height;
    if (height == 0)
        return;
    carSprite->setRotation(slopeTilt);
    carShadowForDisp->setRotation(slopeTilt);
    if (!isPlayerKart())
        jump();
}

void CarNode::slopeOff()
{
    if (!isSlope)
        return;
    isSlope = false;
    slopeStartHeight = 0;
    carSprite->setRotation(0);
    carShadowForDisp->setRotation(0);
    // The slope has taken the car higher than the real ground, so it drops. From a height of 3 it
    // falls 4 steps, and blockHeight stops at 0.
    if (blockHeightReal < blockHeight) {
        isFallFromSlope = true;
        fallFromBlock(blockHeight > 1 ? blockHeight + 1 : blockHeight, nullptr);
    }
}

void CarNode::onTheBlock(unsigned height, SegmentInfo* segment)
{
    // The first block of a different height settles the matter for this frame; later ones are
    // ignored until isOnTheBlock is cleared.
    if (height == blockHeight || isOnTheBlock)
        return;
    isOnTheBlock = true;
    if (segment)
        segmentOnTheBlock = segment;
    // In the air the ground body is raised to the block's top, three tiles for a block of 4 when
    // the car was at 1. A lower block moves nothing.
    if (isAir && !isNoFall)
        moveBy(carShadow, stepsUp(stepsAbove(height, blockHeight)));
    blockHeight = height;
}

void CarNode::fallFromBlock(unsigned steps, SegmentInfo* segment)
{
    if (segment)
        segmentFallFromBlock = segment;
    blockHeight = stepsAbove(blockHeight, steps);
    if (!isNoFall) {
        // Only the part above the segment's bottom is dropped: 3 steps with a bottom of 1 move the
        // ground body by 2 tiles.
        moveBy(carShadow, -stepsUp(stepsAbove(steps, segment ? segment->bottom : 0)));
        isAir = true;
        if (steps > 1)
            isFallFromBlock = true;
    }

    // Read before jumpHeight is renewed. The ground has dropped away under a body that stayed
    // where it was, so the new height is that gap.
    const bool wasOnGround = jumpHeight == 0;
    jumpHeight = std::max(getBodyHeight(), 0.0F);
    if (wasOnGround || getBlockHeightWithJump(tileSize) <= blockHeight)
        restartFall();
}

void CarNode::fallByWall(const Rect& wall, unsigned height)
{
    if (isSlope)
        return;
    moveBy(carShadow, -stepsUp(stepsAbove(blockHeight, height)));
    const float foot = carShadow->getParent()->convertToNodeSpace(wall.origin).y;
    // The ground body may end up below the wall's foot, but never above it.
    carShadow->setPositionY(std::min(carShadow->getPositionY(), foot));

    blockHeight = blockHeightReal = height;
    // A car that is already in the air keeps the fall speed it has gathered.
    if (!isAir) {
        isAir = isFallFromBlock = true;
        restartFall();
    }
    isFallByWall = true;
}

unsigned CarNode::getBlockHeightWithJump(Size tile) const
{
    // A car learns the tile size in its first collision pass.
    return tile.height > 0 ? static_cast<unsigned>(jumpHeight / tile.height) + blockHeight : blockHeight;
}

Point CarNode::stepsUp(unsigned steps) const
{
    return {0, static_cast<float>(steps) * tileSize.height};
}

} // namespace kart
