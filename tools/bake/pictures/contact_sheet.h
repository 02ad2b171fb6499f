#pragma once

#include "bake/core/job.h"

namespace bake {

/// Adds a job for each folder of pictures that shows them side by side, with their names and sizes,
/// for an artist to judge. The pictures of files/garage become "files-garage.png".
void addContactSheetJobs(Jobs& jobs, const Path& artFolder);

} // namespace bake
