#pragma once

#include "courses/common/obstacle_builder.h"
#include "race/obstacles/rock.h"

namespace kart {

/// Puts a standing rock into the race for an object of the group "rock1", and a falling one, aimed at the
/// camera's target, for one of "rock2". False for any other group.
bool addRock(const ObstacleBuilder& builder, RockCrashDelegate* delegate, float fallStartDistance = 0);

/// Shows the rock bursting where its body is. The rock itself is left alone.
void showRockBreakUp(RaceWorld& world, const Rock* rock);

} // namespace kart
