#pragma once

#include "engine/core/value.h"

#include <optional>
#include <string>

namespace engine {

/// A property-list file that holds a player's data, and so is never lost to a fault.
class SaveFile {
public:
    /// `path` is a full path, as from `Files::writablePath`.
    explicit SaveFile(std::string path) : path_(std::move(path)) {}

    /// Nothing when there is no file yet, or when it cannot be read. The latter costs one log line,
    /// and the file is kept beside under another name, unless only the system's means to read it ran
    /// short: then it stays where it is.
    std::optional<Dictionary> load();

    /// A failure is logged, and leaves the old file whole. A damaged file that `load` could not set
    /// aside is not overwritten: saving fails until it can be. Nor is one that `load` left unread.
    bool save(const Dictionary& contents);

private:
    std::string path_;
    bool damagedFileInPlace_ = false;
    bool unreadFileInPlace_ = false;
};

} // namespace engine
