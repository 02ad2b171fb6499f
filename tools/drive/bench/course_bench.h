#pragma once

#include "drive/bench/measures.h"
#include "drive/session.h"

#include <vector>

namespace drive {

/// What one course costs.
struct CourseCosts {
    /// From creating the course to having entered it, with what the splash screen loads in place.
    Costs load;
    /// By the clock, every frame of a race that is not drawn.
    Passes update;
    /// The same on the ordinary chain, each pass right after one of `update`, when the chain is longer.
    Passes ordinaryUpdate;
    /// Every tenth frame of the same race: its update, and its drawing to the last pixel.
    Costs frame;
    Samples drawCalls;
    /// After each of those frames: a clear, and one blended picture that fills the window.
    Costs floor;
};

/// Races course 1 to 9 with the autopilot, first with drawing and then a few times without. A chain made
/// longer by `chainRepeats` is driven only as far as the ordinary one reaches, so that both show the same
/// road, and each of its races that are not drawn is followed by one on the ordinary chain, so that both
/// lengths are timed under the same load.
CourseCosts benchCourse(const SessionOptions& options, int course);

} // namespace drive
