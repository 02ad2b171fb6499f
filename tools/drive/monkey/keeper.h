#pragma once

#include "drive/monkey/place.h"
#include "drive/navigator.h"
#include "engine/core/log.h"

#include <optional>

namespace drive {

/// Looks after a game that a monkey is let loose on. Whatever it finds wrong, it throws as `Stuck`.
class Keeper {
public:
    explicit Keeper(Session& session) : session_(session) {}

    /// Every node is placed by real numbers, and no error has been logged.
    void inspect() const;

    /// From anywhere in a race, by a player's touches, until the kart is under way or past the goal.
    void leadOntoRoad();
    /// From anywhere to the title, by a player's touches. A screen that does not let it through has stopped
    /// taking input; so has a race whose clock or stick is dead. No finger may be down.
    void leadHome();

    /// At the title: no more objects are alive than at the first count.
    void countObjects();

private:
    void leadUntil(const std::function<bool(Place)>& hasArrived, std::string_view wayOutOfPause);
    void take(std::string_view way);
    void tryControls();

    Session& session_;
    Navigator go_{session_};
    engine::LogCapture log_;
    std::optional<std::size_t> firstCount_;
};

} // namespace drive
