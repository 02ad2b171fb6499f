/*
 * Splits hundredths into minutes, seconds and rest, zero-padding the last two: 605 gives
 * "0:06.05".
 */
#include "save/race_time.h"

#include <fmt/core.h>

namespace kart {

std::string formatRaceTime(int hundredths)
{
    const int seconds = hundredths / 100;
    return fmt::format("{}:{:02}.{:02}", seconds / 60, seconds % 60, hundredths % 100);
}

} // namespace kart
