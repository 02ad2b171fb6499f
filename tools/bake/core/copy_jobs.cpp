/*
 * Turns each file under one folder into a job of its own, which reads it only when run.
 */
#include "bake/core/copy_jobs.h"

namespace bake {

void addCopyJobs(Jobs& jobs, const Path& from, const Path& to)
{
    for (const Path& file : filesBelow(from)) {
        const Path copy = to / file.lexically_relative(from);
        jobs.push_back({file, {file}, [=](Outputs& outputs) { outputs.write(copy, readFile(file)); }});
    }
}

} // namespace bake
