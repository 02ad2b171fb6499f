#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Posted when the graphics context is new, once the engine's own textures and programs are back.
constexpr std::string_view eventComeToForeground = "event_come_to_foreground";
/// Posted when the process is about to end while the game runs, so that what is under way can be left
/// as the player would leave it.
constexpr std::string_view eventComeToEnd = "event_come_to_end";

/// Named events, for observers that the poster does not know.
class NotificationCenter {
public:
    static NotificationCenter& get();

    /// `owner` only identifies the observer, and must remove it before it is destroyed.
    void addObserver(const void* owner, std::string_view event, std::function<void()> callback);
    void removeObservers(const void* owner);
    /// Reaches those who observed at the time of posting and have not been removed since.
    void post(std::string_view event);

private:
    struct Observer {
        unsigned serial;
        const void* owner;
        std::string event;
        std::function<void()> callback;
    };

    std::vector<Observer> observers_;
    unsigned lastSerial_ = 0;
};

} // namespace engine
