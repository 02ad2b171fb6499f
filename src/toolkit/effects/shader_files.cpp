/*
 * Finds and reads shader text, and ties a callback to the foreground event for an object's
 * lifetime. An asset that is not found and a file that cannot be read end alike, in one log entry
 * and an empty optional.
 */
#include "toolkit/effects/shader_files.h"

#include "engine/core/log.h"
#include "engine/core/notification_center.h"
#include "engine/files/file_io.h"
#include "engine/files/files.h"
#include "engine/scene/stage.h"

using namespace engine;

namespace kart {

std::optional<std::string> readShader(std::string_view name)
{
    const Result<std::string> path = Files::get().findAsset(name);
    Result<std::string> text = path ? readFile(*path) : Result<std::string>(path.failure());
    if (text)
        return std::move(*text);
    logFailure("shader", text.failure());
    return std::nullopt;
}

ForegroundObserver::ForegroundObserver(std::function<void()> callback)
{
    NotificationCenter::get().addObserver(this, eventComeToForeground, std::move(callback));
}

ForegroundObserver::~ForegroundObserver()
{
    // Without a stage the notification centre is not touched, so an observer may outlive the
    // stage.
    if (Stage::exists())
        NotificationCenter::get().removeObservers(this);
}

} // namespace kart
