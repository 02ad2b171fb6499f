#pragma once

#include "engine/core/result.h"
#include "engine/core/value.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where the assets and the saves are. The two folders come from the stage's configuration.
class Files {
public:
    static Files& get();
    Files();

    /// Folders inside the asset folder, such as "images/hd". They are tried in order, and then the
    /// asset folder itself.
    void setSearchPaths(std::vector<std::string> folders) { searchPaths_ = std::move(folders); }
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    /// The full path of an asset; when it is missing, the path it would have in the asset folder.
    /// An absolute path stays as it is.
    std::string assetPath(std::string_view name) const;
    /// The full path of an asset that exists; otherwise a failure that names every path it was looked for.
    Result<std::string> findAsset(std::string_view name) const;
    /// An asset that is a property list with a dictionary at its root.
    Result<Dictionary> readAssetDictionary(std::string_view name) const;

    /// The full path of a file in the writable directory.
    std::string writablePath(std::string_view name) const;

private:
    std::string assetDir_;
    std::string saveDir_;
    std::vector<std::string> searchPaths_;
};

} // namespace engine
