/*
 * Sends each line either to the newest LogCapture or to SDL. Captures form a stack linked through
 * outer_, so they must be destroyed newest first.
 */
#include "engine/core/log.h"

#include "engine/core/result.h"

#include <SDL_log.h>

#include <mutex>
#include <utility>

namespace engine {
namespace {

// Guards both the capture pointer and the lines of every capture.
std::mutex captureMutex;
LogCapture* capture = nullptr;

// Indexed by LogPriority, so the order must match that enum.
constexpr SDL_LogPriority platformPriorities[] = {SDL_LOG_PRIORITY_DEBUG, SDL_LOG_PRIORITY_INFO,
                                                  SDL_LOG_PRIORITY_WARN, SDL_LOG_PRIORITY_ERROR};

} // namespace

void log(LogPriority priority, std::string_view tag, std::string_view message)
{
    LogLine line{priority, std::string(tag), std::string(message)};
    const std::lock_guard lock(captureMutex);
    if (capture)
        capture->lines_.push_back(std::move(line));
    else
        SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, platformPriorities[static_cast<int>(priority)],
                       "[%s] %s", line.tag.c_str(), line.message.c_str());
}

void logFailure(std::string_view tag, const Failure& failure)
{
    log(LogPriority::Error, tag, failure.message());
}

LogCapture::LogCapture()
{
    const std::lock_guard lock(captureMutex);
    outer_ = std::exchange(capture, this);
}

LogCapture::~LogCapture()
{
    const std::lock_guard lock(captureMutex);
    capture = outer_;
}

std::vector<LogLine> LogCapture::lines() const
{
    const std::lock_guard lock(captureMutex);
    return lines_;
}

std::string LogCapture::text() const
{
    std::string text;
    // Walks the copy that lines() makes under the lock; locking here as well would deadlock, since
    // the mutex is not recursive.
    for (const LogLine& line : lines())
        text += line.message + '\n';
    return text;
}

} // namespace engine
