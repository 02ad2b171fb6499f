#pragma once

#include <string>

namespace kart {

/// A stored time, given in hundredths of a second, as the player reads it: 8012 is "1:20.12".
std::string formatRaceTime(int hundredths);

} // namespace kart
