/*
 * Reads, writes and lists files for the baker. A stream that fails becomes an Error naming the
 * file, while the std::filesystem calls throw exceptions of their own. The listings collect first
 * and sort last, because directory iteration promises no order.
 */
#include "bake/core/files.h"

#include "bake/core/error.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const Path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw Error(file, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes)
{
    fs::create_directories(file.parent_path());
    // A partial file of the writer's own, so that two jobs that wrongly make the same file
    // both finish, and are then told apart by the files they claim.
    const auto writer = std::hash<std::thread::id>()(std::this_thread::get_id());
    const Path partial = Path(file) += ".partial-" + std::to_string(writer);
    std::ofstream stream(partial, std::ios::binary);
    stream << bytes;
    // Closing flushes what is still buffered, so a full disk shows in the check below, before the
    // rename can replace the old file.
    stream.close();
    if (!stream)
        throw Error(file, "cannot be written");
    fs::rename(partial, file);
}

std::vector<Path> filesBelow(const Path& folder, std::string_view extension)
{
    std::vector<Path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The extension is compared with its dot: ".svg" finds a.svg, "svg" does not.
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Path> foldersIn(const Path& folder)
{
    std::vector<Path> folders;
    if (!fs::is_directory(folder))
        return folders;
    // Unlike filesBelow, this does not descend into the folders it finds.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory())
            folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

} // namespace bake
