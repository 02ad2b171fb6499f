#pragma once

#include "drive/session.h"

#include <string>

namespace drive {

/// What a walk through the game found.
struct WalkRecord {
    /// The screens and dialogs that were drawn.
    int screens = 0;
    /// Whether the course of the last race could be built. If not, the game went back to the course
    /// selection.
    bool hadCourse = false;
    /// Whether the player reached the goal in the last race.
    bool finished = false;
};

/// Plays a fresh save through every screen as a player would: the title and its help, a first race with its
/// help, the shop and the garage with theirs, every course's board, and then a race on `course` to its
/// result, unless that is the first course again. Each screen is drawn, and with `shotFolder` also written as
/// a picture. Throws `Stuck` when a screen cannot be reached.
WalkRecord walkEverywhere(const SessionOptions& options, int course, const std::string& shotFolder = {});

} // namespace drive
