/*
 * Keeps observers in one list in the order they were added, and calls those whose event name
 * matches a post.
 */
#include "engine/core/notification_center.h"

#include "engine/scene/stage.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::get()
{
    return Stage::get().service<NotificationCenter>();
}

void NotificationCenter::addObserver(const void* owner, std::string_view event,
                                     std::function<void()> callback)
{
    observers_.push_back({++lastSerial_, owner, std::string(event), std::move(callback)});
}

void NotificationCenter::removeObservers(const void* owner)
{
    std::erase_if(observers_, [owner](const Observer& observer) { return observer.owner == owner; });
}

void NotificationCenter::post(std::string_view event)
{
    // A copy is walked, because a callback may add or remove observers and so move the list's
    // elements.
    const std::vector<Observer> audience = observers_;
    for (const Observer& observer : audience) {
        const auto isSame = [&](const Observer& other) { return other.serial == observer.serial; };
        // The serial tells a removed observer from one added again by the same owner, which waits
        // for the next post.
        if (observer.event == event && std::any_of(observers_.begin(), observers_.end(), isSame))
            observer.callback();
    }
}

} // namespace engine
