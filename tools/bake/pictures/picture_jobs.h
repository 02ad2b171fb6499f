#pragma once

#include "bake/core/job.h"

namespace bake {

/// Adds a job for each SVG file below files/ in the art folder, and one for each folder of sheets/.
void addPictureJobs(Jobs& jobs, const Path& artFolder);

} // namespace bake
