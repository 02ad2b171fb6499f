#pragma once

#include <string>
#include <string_view>

namespace support {

/// A new, empty folder that is removed with all it holds.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string pathOf(std::string_view name) const { return path_ + "/" + std::string(name); }
    /// Makes the folders on the way, and answers the file's full path.
    std::string write(std::string_view name, std::string_view bytes) const;
    /// Empty when there is no such file.
    std::string read(std::string_view name) const;

private:
    std::string path_;
};

} // namespace support
