#pragma once

#include "drive/digest.h"
#include "drive/monkey/place.h"
#include "drive/session.h"
#include "save/course_table.h"

namespace drive {

/// What a monkey has done and seen.
struct MonkeyRecord {
    /// Of game time.
    double seconds = 0;
    long frames = 0;
    int drawnFrames = 0;
    int launches = 0;
    int outings = 0;
    int backgrounds = 0;
    int lostContexts = 0;
    /// How often it came to each `Place`, and onto the road of each course.
    std::array<int, places.size()> visits{};
    std::array<int, kart::courseTable.size()> races{};
    /// Of every frame's place, and of every car's position in a race.
    Digest digest;
};

/// Lets a monkey loose on the game for that much game time. The stage's seed decides all that it does.
///
/// The run is made of outings. Each leads from the title to some screen or course, where the monkey does as
/// it likes, now and then handing the wheel to the autopilot; then a `Keeper` must find the way back. Every
/// few outings the game is launched anew. A save folder is used as it is; without one, each launch has a
/// save of its own, most of them rich enough for every course.
///
/// Throws `Stuck`, with the time and the place, at the first fault. A frame that never ends aborts the
/// program.
MonkeyRecord runMonkey(const SessionOptions& options, double seconds);

} // namespace drive
