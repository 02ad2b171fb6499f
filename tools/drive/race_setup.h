#pragma once

#include "app/game_application.h"

namespace drive {

enum class KartClass {
    AsSaved, ///< In a fresh save, the starting kart.
    Level,   ///< What a player has when the course opens: that level's growth, and the parts on sale then.
    Top,     ///< The last level's growth and the dearest parts.
};

/// A first scene that goes straight to course 1 to 9, after loading what the splash screen would.
/// A kart other than the saved one is written into the save.
kart::GameApplication::SceneMaker straightToRace(int course, KartClass kart = KartClass::AsSaved);

/// Gives the running game's save the last level, every part, a full coin bank and a record on every course.
void saveEverything();

} // namespace drive
