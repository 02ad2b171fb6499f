#pragma once

#include "engine/core/value.h"
#include "engine/files/save_file.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Integers by name, kept between runs in one file of the writable directory.
/// Any thread may use them, `get` included, for as long as the stage lives.
class UserDefaults {
public:
    static constexpr std::string_view fileName = "user_defaults.xml";

    /// The stage's own. The stage calls this as it starts, which makes it safe for other threads.
    static UserDefaults& get();

    /// The file is read on first use.
    explicit UserDefaults(std::string path);

    int getInteger(std::string_view key, int fallback = 0) const;
    void setInteger(std::string_view key, int value);

    /// Replaces a value (0 when unset) by `change(value)` in one indivisible step, and answers with
    /// the new value. `change` must not use the defaults itself.
    int updateInteger(std::string_view key, const std::function<int(int)>& change);

    /// Replaces a value that is set by `limit(value)`, as an integer, when that is another. The file
    /// takes the change at the next flush.
    void limitInteger(std::string_view key, const std::function<int(int)>& limit);

    /// Writes the file if anything has changed. A failure is logged and leaves the old file whole;
    /// the changes then wait for the next flush.
    bool flush();

private:
    /// Both need the mutex held.
    Dictionary& values() const;
    void store(std::string_view key, int value);

    mutable std::mutex mutex_;
    mutable SaveFile file_;
    mutable std::optional<Dictionary> values_;
    bool changed_ = false;
};

} // namespace engine
