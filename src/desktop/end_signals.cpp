#include "desktop/end_signals.h"

#include <atomic>
#include <csignal>

namespace desktop {
namespace {

std::atomic<bool> signalled = false;

/// The handler stays: closing a terminal sends a hang-up from the shell and another from the system, and
/// either of those, or a second Ctrl-C, must not cut short the end that the first one began.
void noteSignal(int /*number*/)
{
    signalled = true;
}

} // namespace

void catchEndSignals()
{
    std::signal(SIGINT, noteSignal);
    std::signal(SIGTERM, noteSignal);
    // The terminal that started the game was closed.
    std::signal(SIGHUP, noteSignal);
}

bool isEndSignalled()
{
    return signalled;
}

} // namespace desktop
