#include "desktop/folders.h"

#include "engine/files/file_io.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::string takeSdlPath(char* path)
{
    std::string copy = path ? path : "";
    SDL_free(path);
    return copy;
}

/// The game lays its screens out for a phone held in landscape, and a window that is not wider than
/// it is tall would give it a portrait design to lay them into.
CommandLine::Reader readWindowSize(engine::Size& size)
{
    return [&size](std::string_view value) {
        engine::Size asked;
        if (!readSize(asked)(value) || asked.width <= asked.height)
            return false;
        size = asked;
        return true;
    };
}

/// Writes and removes a file in the folder, the way that every save is written.
engine::Result<void> tryWriting(const std::string& folder)
{
    constexpr std::string_view probeName = ".write-probe";
    // A start that was killed during its own probe may have left the probe's temporary file.
    engine::removeStaleTemporaries(folder, {probeName});
    const std::string probe = engine::joinPath(folder, probeName);
    if (const auto written = engine::writeFile(probe, ""); !written)
        return engine::Failure{folder, "no file can be written there (" + written.failure().reason + ")"};
    std::error_code error;
    fs::remove(probe, error);
    return {};
}

} // namespace

void addStageOptions(CommandLine& commandLine, engine::StageConfig& config, const std::string& defaultSaves)
{
    config.assetDir = takeSdlPath(SDL_GetBasePath()) + "assets";
    commandLine.add("--assets", "DIR", "the baked assets (default: beside the program)",
                    readText(config.assetDir));
    commandLine.add("--save-dir", "DIR", "where progress is kept (default: " + defaultSaves + ")",
                    readText(config.saveDir));
    commandLine.add("--size", "WxH", "the window, in pixels, wider than tall (default: 1136x640)",
                    readWindowSize(config.frameSize),
                    fmt::format("the window must be wider than it is tall, and each side {} to {} pixels",
                                shortestSide, longestSide));
}

std::string userSaveDir()
{
    // A folder in these variables that is empty or relative is to be ignored, yet SDL takes it as it stands,
    // and would put the saves at the root, or wherever the game happens to be started.
    const auto isAbsolute = [](const char* name) {
        const char* folder = std::getenv(name);
        return folder && folder[0] == '/';
    };
    if (!isAbsolute("XDG_DATA_HOME")) {
        ::unsetenv("XDG_DATA_HOME");
        if (!isAbsolute("HOME"))
            return {};
    }
    return takeSdlPath(SDL_GetPrefPath("", "kartwheel"));
}

engine::Result<void> prepareFolders(engine::StageConfig& config)
{
    std::error_code error;
    const fs::path pictures = fs::path(config.assetDir) / "images/hd";
    if (const fs::file_status found = fs::status(pictures, error); !fs::is_directory(found)) {
        if (found.type() == fs::file_type::none)
            return engine::Failure{pictures, "cannot open: " + error.message()};
        return engine::Failure{config.assetDir, "this is no folder of baked assets"};
    }
    if (config.saveDir.empty())
        return engine::Failure{"the user's data directory", "it cannot be found; give --save-dir"};
    if (fs::create_directories(config.saveDir, error); error)
        return engine::Failure{config.saveDir, error.message()};
    if (auto written = tryWriting(config.saveDir); !written)
        return written;

    config.assetDir = fs::absolute(config.assetDir, error);
    config.saveDir = fs::absolute(config.saveDir, error);
    return {};
}

} // namespace desktop
