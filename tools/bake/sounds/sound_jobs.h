#pragma once

#include "bake/core/job.h"

namespace bake {

/// Every NAME.sound below the folder becomes Sounds/NAME.ogg.
void addSoundJobs(Jobs& jobs, const Path& folder);

} // namespace bake
