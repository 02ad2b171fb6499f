#pragma once

#include "engine/core/result.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Files by their full path. Any thread may call these.

namespace engine {

/// The reason of a failure to find a file where nothing is.
inline constexpr std::string_view noSuchFile = "no such file";

bool fileExists(const std::string& path);
/// Success when `path` is a regular file that can be opened for reading; otherwise why not: `noSuchFile`,
/// "not a regular file", or what the system said, such as that the name is too long or access is denied.
Result<void> checkFile(const std::string& path);

/// The whole of a regular file. One far larger than any asset or save is refused.
Result<std::string> readFile(const std::string& path);

/// Writes a temporary file, syncs it and renames it over `path`, making the folder if need be.
/// Whatever fails, and wherever the process dies, `path` is whole: the old file or the new one.
Result<void> writeFile(const std::string& path, std::string_view bytes);

/// Removes from `folder` the temporary files that `writeFile` leaves when the process dies during a write
/// of one of the files named, and answers how many went. The temporary file of a process that is still
/// running may be in use, and stays; so does everything else in the folder.
int removeStaleTemporaries(const std::string& folder, std::initializer_list<std::string_view> names);

/// Renames a damaged file to a name that is not taken ("NAME.damaged", "NAME.damaged-2", ...),
/// and answers with that path.
Result<std::string> setFileAside(const std::string& path);

/// `name` inside `folder`; just `name` when that is absolute or the folder is empty.
std::string joinPath(std::string_view folder, std::string_view name);
/// The path of `name` in the folder of `file`.
std::string pathBeside(std::string_view file, std::string_view name);

/// The steps by which files change on disk.
enum class FileOperation { Create, Write, Sync, Close, Rename, SyncFolder };

/// While one exists it is asked before each step on disk, so that a test can fail the step (answer
/// false, as a full disk would) or end the process there. A write is asked when half of it is done.
class FileOperationHook {
public:
    using Permit = std::function<bool(FileOperation operation, const std::string& path)>;

    explicit FileOperationHook(Permit permit);
    ~FileOperationHook();
    FileOperationHook(const FileOperationHook&) = delete;
    FileOperationHook& operator=(const FileOperationHook&) = delete;
};

} // namespace engine
