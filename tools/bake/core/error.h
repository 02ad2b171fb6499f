#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

/// Stops the bake. Its message begins with the file that is at fault.
class Error : public std::runtime_error {
public:
    Error(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem)
    {
    }
};

} // namespace bake
