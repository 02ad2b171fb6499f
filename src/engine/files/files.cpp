#include "engine/files/files.h"

#include "engine/files/file_io.h"
#include "engine/files/property_list.h"
#include "engine/scene/stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace engine {

Files& Files::get()
{
    return Stage::get().service<Files>();
}

Files::Files() : saveDir_(Stage::get().config().saveDir)
{
    // Absolute, so that a path which was found once is not searched for a second time.
    std::error_code error;
    assetDir_ = std::filesystem::absolute(joinPath(".", Stage::get().config().assetDir), error).string();
}

std::string Files::assetPath(std::string_view name) const
{
    for (const std::string& folder : searchPaths_) {
        std::string path = joinPath(joinPath(assetDir_, folder), name);
        if (fileExists(path))
            return path;
    }
    return joinPath(assetDir_, name);
}

Result<std::string> Files::findAsset(std::string_view name) const
{
    std::vector<std::string> tried;
    for (const std::string& folder : searchPaths_)
        tried.push_back(joinPath(joinPath(assetDir_, folder), name));
    tried.push_back(joinPath(assetDir_, name));
    std::optional<Failure> unusable;
    for (const std::string& path : tried) {
        const Result<void> checked = checkFile(path);
        if (checked)
            return path;
        // What is there but cannot be read says more than where nothing is.
        if (!unusable && checked.failure().reason != noSuchFile)
            unusable = checked.failure();
    }
    if (unusable)
        return *unusable;
    // An absolute name gives one path however many folders there are.
    tried.erase(std::unique(tried.begin(), tried.end()), tried.end());
    if (tried.size() == 1)
        return Failure{tried.front(), std::string(noSuchFile)};
    return Failure{tried.front(),
                   fmt::format("{}, nor {}", noSuchFile, fmt::join(tried.begin() + 1, tried.end(), ", "))};
}

Result<Dictionary> Files::readAssetDictionary(std::string_view name) const
{
    const Result<std::string> path = findAsset(name);
    if (!path)
        return path.failure();
    return readDictionaryFile(*path);
}

std::string Files::writablePath(std::string_view name) const
{
    return joinPath(saveDir_, name);
}

} // namespace engine
