#pragma once

#include "bake/core/job.h"
#include "bake/courses/course.h"

namespace bake {

/// Adds a job for each course: a folder of content/courses with a "course.plan" in it.
void addCourseJobs(Jobs& jobs, const Path& contentFolder);

/// Builds the course of one such folder. Throws Error if its plan or its pictures are at fault.
Course loadCourse(const Path& courseFolder);

} // namespace bake
