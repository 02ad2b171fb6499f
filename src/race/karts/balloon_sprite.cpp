/*
 * Shows a balloon sprite that pulses in width while whole and then plays a short burst. `appear`
 * makes it visible and rewinds the burst clock, `step` picks pulse or burst, and the burst's end
 * hides it until the next `appear`.
 */
#include "race/karts/balloon_sprite.h"

#include "engine/render/sprite_frame_cache.h"
#include "save/player_status.h"

#include <cmath>

using namespace engine;

namespace kart {
namespace {

constexpr float burstSeconds = 0.125F;
constexpr float pulsePeriod = 0.5F;
constexpr float pulseReach = 0.05F;
constexpr float pulseClockLimit = 5;

} // namespace

BalloonSprite::BalloonSprite(float scale) : restingScale_(scale)
{
    const SpriteFrameCache& cache = SpriteFrameCache::get();
    frames_ = {cache.find("balloon_0.png"), cache.find("balloon_1.png"), cache.find("balloon_2.png")};
    setFrame(frames_[0]);
    setScale(scale);
    setVisible(false);
}

void BalloonSprite::appear()
{
    setFrame(frames_[0]);
    setVisible(true);
    isAppeared_ = true;
    isBurst_ = false;
    burstTime_ = 0;
}

void BalloonSprite::step(float dt)
{
    if (!PlayerStatus::getInstance()->isRacing || !isVisible())
        return;
    if (isBurst_)
        stepBurst(dt);
    else
        stepPulse(dt);
}

void BalloonSprite::stepBurst(float dt)
{
    burstTime_ += dt;
    // Frame 1 shows up to 0.0625 s and frame 2 up to 0.125 s; then the sprite hides.
    if (burstTime_ > burstSeconds) {
        end();
        isBurst_ = false;
    } else {
        setFrame(frames_[burstTime_ > burstSeconds / 2 ? 2 : 1]);
    }
}

void BalloonSprite::stepPulse(float dt)
{
    pulseTime_ += dt;
    if (pulseTime_ > pulseClockLimit)
        pulseTime_ = 0;
    // For a resting scale of 0.5 the width is 0.45 in the first quarter second of each period and
    // 0.55 in the second.
    const bool isWide = std::fmod(pulseTime_, pulsePeriod) > pulsePeriod / 2;
    setScaleX(restingScale_ + (isWide ? pulseReach : -pulseReach));
}

} // namespace kart
