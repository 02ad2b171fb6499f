#include "desktop/end_signals.h"

#include <atomic>
#include <csignal>

namespace desktop {
namespace {

std::atomic<bool> signalled = false;

void noteSignal(int number)
{
    signalled = true;
    std::signal(number, SIG_DFL);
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
