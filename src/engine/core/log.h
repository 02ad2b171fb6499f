#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Failure;

enum class LogPriority { Debug, Info, Warning, Error };

/// Writes one line to the platform's log, which leaves out debug lines unless it is asked for them.
/// Any thread may call it.
void log(LogPriority priority, std::string_view tag, std::string_view message);
/// An error line that names the file and the reason.
void logFailure(std::string_view tag, const Failure& failure);

struct LogLine {
    LogPriority priority = LogPriority::Debug;
    std::string tag;
    std::string message;

    bool operator==(const LogLine&) const = default;
};

/// While one exists, every line goes to it instead of the platform's log. The newest one wins.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    /// The messages, each ended by a newline.
    std::string text() const;

private:
    friend void log(LogPriority priority, std::string_view tag, std::string_view message);

    LogCapture* outer_ = nullptr;
    std::vector<LogLine> lines_;
};

} // namespace engine
