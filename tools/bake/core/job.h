#pragma once

#include "bake/core/files.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Where the game looks for pictures, sheets and maps, within the asset folder.
inline const Path imageFolder = "images/hd";

/// Takes the files that one job makes, and remembers their names.
class Outputs {
public:
    explicit Outputs(Path assetFolder) : assetFolder_(std::move(assetFolder)) {}

    /// `file` is relative to the asset folder.
    void write(const Path& file, std::string_view bytes)
    {
        writeFile(assetFolder_ / file, bytes);
        files_.push_back(file);
    }

    const std::vector<Path>& files() const { return files_; }

private:
    Path assetFolder_;
    std::vector<Path> files_;
};

/// One piece of the bake. Jobs run side by side, in any order, and only when a source or the baker
/// itself has changed or an output has gone.
struct Job {
    /// The job's main source: it tells the job from all others, and is blamed when the job fails.
    Path name;
    /// Every file that `run` reads.
    std::vector<Path> sources;
    /// Makes the same bytes from the same sources. Throws, best an Error, if a source is broken.
    std::function<void(Outputs&)> run;
};

using Jobs = std::vector<Job>;

} // namespace bake
