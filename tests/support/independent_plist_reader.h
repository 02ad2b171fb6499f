#pragma once

#include <string>

namespace support {

/// What a property-list reader that is not the game's finds in a file: a line for each key of the root,
/// then its text or number, or the texts of its array joined by '|'. Empty when it refuses the file.
std::string readIndependently(const std::string& path);

} // namespace support
