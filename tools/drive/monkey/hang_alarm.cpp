/*
 * Arms a timer on processor time for as long as a HangAlarm lives, and aborts if it runs out.
 */
#include "drive/monkey/hang_alarm.h"

#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

namespace drive {
namespace {

void setTimer(int seconds)
{
    // Without an interval it fires once; 0 seconds disarms it.
    const itimerval timer{.it_interval = {}, .it_value = {.tv_sec = seconds, .tv_usec = 0}};
    setitimer(ITIMER_VIRTUAL, &timer, nullptr);
}

void reportHang(int /*signal*/)
{
    constexpr std::string_view message = "kartwheel-drive: the game hangs\n";
    // write may be called in a signal handler, unlike formatted printing.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message.data(), message.size());
    std::abort();
}

} // namespace

HangAlarm::HangAlarm(int seconds)
{
    std::signal(SIGVTALRM, reportHang);
    setTimer(seconds);
}

HangAlarm::~HangAlarm()
{
    setTimer(0);
}

} // namespace drive
