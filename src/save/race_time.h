#pragma once

#include <string>

namespace kart {

/// The race clock as it is shown, stored and reported: whole hundredths of a second, cut off, not rounded.
constexpr int toHundredths(float seconds)
{
    const int whole = static_cast<int>(seconds);
    return whole * 100 + static_cast<int>((seconds - static_cast<float>(whole)) * 100);
}

/// A stored time, given in hundredths of a second, as the player reads it: 8012 is "1:20.12".
std::string formatRaceTime(int hundredths);

} // namespace kart
