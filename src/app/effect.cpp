#include "app/effect.h"

#include "engine/scene/stage.h"

using namespace engine;

namespace kart {
namespace {

/// Ahead of the race's own update, so that a frame's time has counted before it asks for sounds.
constexpr int countdownPriority = -2;
/// An effect stays scheduled this long after its interval, because it is likely to come again.
constexpr float lingerSeconds = 5;

} // namespace

void Effect::play(bool loop)
{
    countdown_ = interval_;
    Stage::get().getScheduler().scheduleUpdate(*this, countdownPriority);
    key_ = Audio::get().playEffect(path_, loop);
}

void Effect::update(float dt)
{
    countdown_ -= dt;
    if (countdown_ <= -lingerSeconds) {
        unscheduleUpdate();
        countdown_ += lingerSeconds;
    }
}

} // namespace kart
