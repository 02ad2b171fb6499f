#include "race/world/segment_info.h"

#include "engine/scene/stage.h"

namespace kart {

namespace {
constexpr float cooldownSeconds = 3;
}

void SegmentInfo::collideWithPlayer()
{
    if (dtAfterCollideWithPlayer_ != 0)
        return;
    dtAfterCollideWithPlayer_ = cooldownSeconds;
    engine::Stage::get().getScheduler().scheduleUpdate(*this);
}

void SegmentInfo::update(float dt)
{
    dtAfterCollideWithPlayer_ -= dt;
    if (dtAfterCollideWithPlayer_ < 0) {
        dtAfterCollideWithPlayer_ = 0;
        unscheduleUpdate();
    }
}

} // namespace kart
