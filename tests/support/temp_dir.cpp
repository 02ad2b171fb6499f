/*
 * Creates a uniquely named folder, reads and writes files in it and deletes it at the end.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

TempDir::TempDir() : path_(fs::temp_directory_path() / "kartwheel-XXXXXX")
{
    // mkdtemp replaces the six X in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot make " + path_);
}

TempDir::~TempDir()
{
    // Taking an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempDir::write(std::string_view name, std::string_view bytes) const
{
    const fs::path file = pathOf(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TempDir::read(std::string_view name) const
{
    std::ostringstream bytes;
    bytes << std::ifstream(pathOf(name), std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace support
