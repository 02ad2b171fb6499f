#pragma once

#include "engine/core/object.h"

#include <vector>

namespace kart {

/// A timer for each of several objects. It remembers only their ids.
class Cooldowns {
public:
    Cooldowns();

    /// Starts the object's timer, or starts it again.
    void start(const engine::Object& object, float seconds);
    bool isRunning(const engine::Object& object) const;
    void tick(float dt);

private:
    struct Timer {
        unsigned id;
        float secondsLeft;
    };

    std::vector<Timer> timers_;
};

} // namespace kart
