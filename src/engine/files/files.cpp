#include "engine/files/files.h"

#include "engine/files/file_io.h"
#include "engine/files/property_list.h"
#include "engine/scene/stage.h"

#include <filesystem>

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

Result<Dictionary> Files::readAssetDictionary(std::string_view name) const
{
    return readDictionaryFile(assetPath(name));
}

std::string Files::writablePath(std::string_view name) const
{
    return joinPath(saveDir_, name);
}

} // namespace engine
