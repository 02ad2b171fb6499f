/*
 * Loads and saves one dictionary file, and keeps a file that could not be read from being
 * overwritten. `load` sorts a failure into momentary or damaged and remembers, in two flags,
 * whether such a file still stands at the path; `save` consults those flags before it writes.
 */
#include "engine/files/save_file.h"

#include "engine/core/log.h"
#include "engine/files/file_io.h"
#include "engine/files/property_list.h"

namespace engine {
namespace {

constexpr std::string_view logTag = "save";

} // namespace

std::optional<Dictionary> SaveFile::load()
{
    damagedFileInPlace_ = false;
    unreadFileInPlace_ = false;
    if (!fileExists(path_))
        return std::nullopt;
    Result<Dictionary> contents = readDictionaryFile(path_);
    if (contents)
        return std::move(*contents);
    // The file is most likely whole, and the next start reads it.
    if (contents.failure().isMomentary) {
        unreadFileInPlace_ = true;
        logFailure(logTag, {path_, contents.failure().reason + "; left as it is"});
        return std::nullopt;
    }

    const Result<std::string> aside = setFileAside(path_);
    // Set only when moving the file failed; `save` then tries the move again.
    damagedFileInPlace_ = !aside;
    const std::string fate = aside ? "kept as " + *aside : aside.failure().reason;
    logFailure(logTag, {path_, contents.failure().reason + "; " + fate});
    return std::nullopt;
}

bool SaveFile::save(const Dictionary& contents)
{
    // If the file has gone since, nothing is left to protect and saving goes ahead. Otherwise only
    // a new load lifts this refusal.
    if (unreadFileInPlace_ && fileExists(path_)) {
        logFailure(logTag, {path_, "it could not be read, and is not written over"});
        return false;
    }
    if (damagedFileInPlace_ && fileExists(path_)) {
        if (const Result<std::string> aside = setFileAside(path_); !aside) {
            logFailure(logTag, aside.failure());
            return false;
        }
    }
    damagedFileInPlace_ = false;

    const Result<void> written = writeDictionaryFile(path_, contents);
    if (!written)
        logFailure(logTag, written.failure());
    return static_cast<bool>(written);
}

} // namespace engine
