#pragma once

#include "race/world/segment_info.h"

namespace kart {

/// Where two of the touched walls meet in a corner, both would push the kart. This adds the one with the
/// larger push to `excluded`, unless the kart comes from the side on which it needs both.
/// `cameFrom` is its last place, in map space.
void applyCornerRule(const FoundSegments& touched, engine::Point cameFrom, FoundSegments& excluded);

} // namespace kart
