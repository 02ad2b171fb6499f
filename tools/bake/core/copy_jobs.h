#pragma once

#include "bake/core/job.h"

namespace bake {

/// Adds a job for each file below `from` that copies it to `to`, a folder within the asset folder.
void addCopyJobs(Jobs& jobs, const Path& from, const Path& to);

} // namespace bake
