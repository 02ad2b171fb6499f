#pragma once

#include "bake/courses/course.h"

namespace bake {

struct PreviewOptions {
    /// The one map to show, at full size. If empty, the whole chain is shown at half size.
    std::string map;
    /// Draws the heights, segments and routes over the pictures.
    bool showsRules = false;
};

/// The course as the game would show it, without its karts, on as many pages as it takes.
/// Throws std::runtime_error if the course has no such map.
std::vector<Image> renderPreview(const Course& course, const PreviewOptions& options);

} // namespace bake
