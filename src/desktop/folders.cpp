#include "desktop/folders.h"

#include <SDL.h>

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

} // namespace

void addStageOptions(CommandLine& commandLine, engine::StageConfig& config, const std::string& defaultSaves)
{
    config.assetDir = takeSdlPath(SDL_GetBasePath()) + "assets";
    commandLine.add("--assets", "DIR", "the baked assets (default: beside the program)",
                    readText(config.assetDir));
    commandLine.add("--save-dir", "DIR", "where progress is kept (default: " + defaultSaves + ")",
                    readText(config.saveDir));
    commandLine.add("--size", "WxH", "the window, in pixels (default: 1136x640)", readSize(config.frameSize));
}

std::string userSaveDir()
{
    return takeSdlPath(SDL_GetPrefPath("", "kartwheel"));
}

engine::Result<void> prepareFolders(engine::StageConfig& config)
{
    std::error_code error;
    if (!fs::is_directory(fs::path(config.assetDir) / "images/hd", error))
        return engine::Failure{config.assetDir, "this is no folder of baked assets"};
    if (config.saveDir.empty())
        return engine::Failure{"the user's data directory", "it cannot be found; give --save-dir"};
    if (fs::create_directories(config.saveDir, error); error)
        return engine::Failure{config.saveDir, error.message()};

    config.assetDir = fs::absolute(config.assetDir, error);
    config.saveDir = fs::absolute(config.saveDir, error);
    return {};
}

} // namespace desktop
