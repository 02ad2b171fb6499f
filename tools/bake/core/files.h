#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

/// The whole file. Throws Error if it cannot be read.
std::string readFile(const Path& file);

/// Makes the file's folders and replaces it in one step, so that no reader sees half of it.
void writeFile(const Path& file, std::string_view bytes);

/// Every file below the folder, sorted; only those with the extension (".svg") if one is given.
/// A missing folder has none.
std::vector<Path> filesBelow(const Path& folder, std::string_view extension = {});

/// The folders directly inside the folder, sorted. A missing folder has none.
std::vector<Path> foldersIn(const Path& folder);

} // namespace bake
