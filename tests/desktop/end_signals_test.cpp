#include "desktop/end_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace desktop {
namespace {

/// Closing a terminal sends two hang-ups, and an impatient user presses Ctrl-C again: each must leave the
/// end that the first signal began to the game.
TEST(EndSignals, EveryOneOnlyAsksTheGameToEnd)
{
    EXPECT_EXIT(
        {
            catchEndSignals();
            const bool before = isEndSignalled();
            for (const int number : {SIGHUP, SIGHUP, SIGTERM, SIGINT, SIGTERM, SIGINT, SIGHUP})
                std::raise(number);
            std::exit(!before && isEndSignalled() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace desktop
