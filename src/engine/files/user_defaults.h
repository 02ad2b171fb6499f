#pragma once

#include "engine/core/value.h"
#include "engine/files/save_file.h"

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

/// Integers by name, kept between runs in one file of the writable directory.
/// Any thread may use them, `get` included, for as long as the stage lives.
class UserDefaults {
public:
    static constexpr std::string_view fileName = "user_defaults.xml";

    static UserDefaults& get();

    /// Loads the file in the stage's writable directory.
    UserDefaults();
    explicit UserDefaults(std::string path);

    int getInteger(std::string_view key, int fallback = 0) const;
    void setInteger(std::string_view key, int value);

    /// Replaces a value (0 when unset) by `change(value)` in one indivisible step, and answers with
    /// the new value. `change` must not use the defaults itself.
    int updateInteger(std::string_view key, const std::function<int(int)>& change);

    /// Writes the file if anything has changed. A failure is logged and leaves the old file whole;
    /// the changes then wait for the next flush.
    bool flush();

private:
    void store(std::string_view key, int value);

    mutable std::mutex mutex_;
    SaveFile file_;
    Dictionary values_;
    bool changed_ = false;
};

} // namespace engine
