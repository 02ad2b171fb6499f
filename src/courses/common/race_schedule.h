#pragma once

#include "race/race_world.h"

namespace kart {

/// Puts a gimmick's per-frame step and its timers on the race's own scheduler, so that it moves when the
/// cars do. Call it once the gimmick is on the stage.
inline void scheduleWithRace(engine::Node& gimmick)
{
    gimmick.setScheduler(RaceWorld::getInstance()->getSharedScheduler());
    gimmick.scheduleUpdate();
}

} // namespace kart
