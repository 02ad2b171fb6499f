#include "app/game_application.h"
#include "desktop/folders.h"
#include "desktop/host.h"
#include "desktop/lost_display.h"
#include "screens/splash_scene.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

/// A launcher may start the game with a standard stream closed. The next file that the game opened would
/// take its number, and the log would go into that file, or into the connection to the display.
/// A write past the limit on the size of files would end the game, where it should only fail and be
/// logged, as one on a full disk is.
void prepareProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number, which is this one.
        if (const int opened = ::open("/dev/null", O_RDWR); opened != stream && opened != -1)
            ::close(opened);
    }
}

int fail(std::string_view reason)
{
    fmt::print(stderr, "kartwheel: {}\n", reason);
    return EXIT_FAILURE;
}

int play(engine::StageConfig config)
{
    config.randomSeed = std::time(nullptr);
    if (config.saveDir.empty())
        config.saveDir = desktop::userSaveDir();
    if (const auto prepared = desktop::prepareFolders(config); !prepared)
        return fail(prepared.failure().message());

    const auto window = engine::GlWindow::open(engine::GlWindow::Kind::OnScreen, "Kartwheel",
                                               static_cast<int>(config.frameSize.width),
                                               static_cast<int>(config.frameSize.height));
    if (!window)
        return fail(window.failure().message());

    kart::GameApplication game([] { return kart::SplashScene::scene(); });
    const bool played = desktop::Host(**window, std::move(config), game).run();
    // The game has ended in order, but closing a window on a display that is gone crashes inside Xlib.
    if (desktop::isDisplayLost()) {
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    }
    return played ? EXIT_SUCCESS : fail("the game cannot start");
}

} // namespace

int main(int argc, char* argv[])
{
    prepareProcess();
    engine::StageConfig config;
    desktop::CommandLine commandLine;
    desktop::addStageOptions(commandLine, config, "the user's data directory");
    if (const auto mistake = commandLine.read({argv + 1, argv + argc}))
        return fail(*mistake);

    if (commandLine.isHelpWanted()) {
        fmt::print("usage: kartwheel [options]\n\n{}\n"
                   "Arrows or WASD drive and steer, Space jumps, Shift fires nitro, Escape goes back.\n",
                   commandLine.describeOptions());
        return EXIT_SUCCESS;
    }
    return play(std::move(config));
}
