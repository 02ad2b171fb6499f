#pragma once

#include "bake/core/job.h"

#include <string>
#include <vector>

namespace bake {

struct BakeResult {
    int jobsRun = 0;
    /// One line for each fault, beginning with the file to blame. Empty after a good bake.
    std::vector<std::string> errors;
};

/// Brings the asset folder up to date: runs the jobs that need it on all cores, and removes the files
/// that an earlier bake made and no job makes now. A job that fails is tried again next time.
/// A change of `bakerVersion` runs every job.
BakeResult runJobs(const Jobs& jobs, const Path& assetFolder, std::string_view bakerVersion);

} // namespace bake
