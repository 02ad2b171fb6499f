#include "engine/files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr off_t largestFile = off_t{64} << 20;

/// A temporary file is named after its file, this and the number of the process that writes it.
constexpr std::string_view temporarySuffix = ".tmp";

/// Held through every change on disk, and round the hook.
std::mutex diskMutex;
FileOperationHook::Permit permitHook;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor()
    {
        if (isOpen())
            close();
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }
    bool close() { return ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

/// The reason is that of the system call which has just failed.
Failure systemFailure(const std::string& path, const std::string& attempt)
{
    const int error = errno;
    return {path, "cannot " + attempt + ": " + std::generic_category().message(error),
            error == EMFILE || error == ENFILE || error == ENOMEM};
}

/// Why `file`, opened from `path` with O_NONBLOCK, cannot be read as a regular file: without that flag,
/// opening a pipe would wait for a writer. Nothing when it can, and `status` is then the file's.
std::optional<Failure> refusalOfRegularFile(const Descriptor& file, const std::string& path,
                                            struct stat& status)
{
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0)
        return systemFailure(path, "open");
    if (!S_ISREG(status.st_mode))
        return Failure{path, "not a regular file"};
    return std::nullopt;
}

bool permitted(FileOperation operation, const std::string& path)
{
    if (!permitHook || permitHook(operation, path))
        return true;
    errno = ENOSPC;
    return false;
}

bool writeAll(const Descriptor& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

Result<void> writeThenRename(const std::string& temporary, const std::string& path, std::string_view bytes)
{
    if (!permitted(FileOperation::Create, path))
        return systemFailure(path, "create");
    // The name is this process's, and what is found under it is left over or not the game's: a pipe
    // would hold the write until it had a reader, and a link would lead it into another file.
    ::unlink(temporary.c_str());
    Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.isOpen())
        return systemFailure(path, "create");

    const std::size_t half = bytes.size() / 2;
    if (!writeAll(file, bytes.substr(0, half)) || !permitted(FileOperation::Write, path) ||
        !writeAll(file, bytes.substr(half)))
        return systemFailure(path, "write");
    if (!permitted(FileOperation::Sync, path) || ::fsync(file.number()) != 0)
        return systemFailure(path, "sync");
    if (!permitted(FileOperation::Close, path) || !file.close())
        return systemFailure(path, "close");
    if (!permitted(FileOperation::Rename, path) || ::rename(temporary.c_str(), path.c_str()) != 0)
        return systemFailure(path, "replace");
    return {};
}

/// The process that wrote a temporary file of one of `names`, or 0 when `fileName` is not of that form.
pid_t writerOf(std::string_view fileName, std::initializer_list<std::string_view> names)
{
    for (std::string_view name : names) {
        if (!fileName.starts_with(name) || !fileName.substr(name.size()).starts_with(temporarySuffix))
            continue;
        const std::string_view digits = fileName.substr(name.size() + temporarySuffix.size());
        pid_t process = 0;
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), process);
        if (parsed.ec == std::errc() && process > 0 && std::to_string(process) == digits)
            return process;
    }
    return 0;
}

bool isRunning(pid_t process)
{
    return process == ::getpid() || ::kill(process, 0) == 0 || errno == EPERM;
}

/// Makes a rename outlast a power cut. Not every file system can, and the file is whole either way.
void syncFolderOf(const std::string& path)
{
    const Descriptor folder(pathBeside(path, "."), O_RDONLY | O_DIRECTORY);
    if (permitted(FileOperation::SyncFolder, path) && folder.isOpen())
        ::fsync(folder.number());
}

} // namespace

bool fileExists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

Result<void> checkFile(const std::string& path)
{
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.isOpen() && (errno == ENOENT || errno == ENOTDIR))
        return Failure{path, std::string(noSuchFile)};
    struct stat status {};
    if (auto refused = refusalOfRegularFile(file, path, status))
        return *refused;
    return {};
}

Result<std::string> readFile(const std::string& path)
{
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (auto refused = refusalOfRegularFile(file, path, status))
        return *refused;
    if (status.st_size > largestFile)
        return Failure{path, "too large"};

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::read(file.number(), bytes.data() + done, bytes.size() - done);
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else if (count == 0)
            return Failure{path, "cut off while being read"};
        else if (errno != EINTR)
            return systemFailure(path, "read");
    }
    return bytes;
}

Result<void> writeFile(const std::string& path, std::string_view bytes)
{
    const std::lock_guard lock(diskMutex);
    std::error_code reportedByCreate;
    fs::create_directories(fs::path(path).parent_path(), reportedByCreate);

    // Two running games must not write into one temporary file.
    const std::string temporary = path + std::string(temporarySuffix) + std::to_string(::getpid());
    Result<void> written = writeThenRename(temporary, path, bytes);
    if (written)
        syncFolderOf(path);
    else
        ::unlink(temporary.c_str());
    return written;
}

int removeStaleTemporaries(const std::string& folder, std::initializer_list<std::string_view> names)
{
    const std::lock_guard lock(diskMutex);
    std::error_code error;
    int removed = 0;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const pid_t writer = writerOf(entry->path().filename().native(), names);
        std::error_code unreadable;
        if (writer == 0 || entry->symlink_status(unreadable).type() != fs::file_type::regular ||
            isRunning(writer))
            continue;
        if (::unlink(entry->path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

Result<std::string> setFileAside(const std::string& path)
{
    const std::lock_guard lock(diskMutex);
    std::string aside = path + ".damaged";
    for (int number = 2; ::access(aside.c_str(), F_OK) == 0; ++number)
        aside = path + ".damaged-" + std::to_string(number);

    if (!permitted(FileOperation::Rename, path) || ::rename(path.c_str(), aside.c_str()) != 0)
        return systemFailure(path, "set it aside");
    return aside;
}

std::string joinPath(std::string_view folder, std::string_view name)
{
    return (fs::path(folder) / name).lexically_normal().string();
}

std::string pathBeside(std::string_view file, std::string_view name)
{
    return joinPath(fs::path(file).parent_path().string(), name);
}

FileOperationHook::FileOperationHook(Permit permit)
{
    const std::lock_guard lock(diskMutex);
    permitHook = std::move(permit);
}

FileOperationHook::~FileOperationHook()
{
    const std::lock_guard lock(diskMutex);
    permitHook = nullptr;
}

} // namespace engine
