#pragma once

#include "drive/bench/measures.h"
#include "drive/session.h"

#include <vector>

namespace drive {

/// What one course costs.
struct CourseCosts {
    /// From creating the course to having entered it, with what the splash screen loads in place.
    Costs load;
    /// Every frame of a race that is not drawn, in the pass whose median is the lowest.
    Costs update;
    /// The median of each pass of that race, in the order that they ran.
    std::vector<double> updateMediansMs;
    /// Every tenth frame of the same race: its update, and its drawing to the last pixel.
    Costs frame;
    Samples drawCalls;
    /// After each of those frames: a clear, and one blended picture that fills the window.
    Costs floor;
};

/// Races course 1 to 9 with the autopilot, first with drawing and then a few times without. A chain made
/// longer by `chainRepeats` is driven only as far as the ordinary one reaches, so that both show the same
/// road.
CourseCosts benchCourse(const SessionOptions& options, int course);

} // namespace drive
