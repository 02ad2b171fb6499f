#pragma once

namespace engine {

/// The game, as its host sees it. The host makes a `Stage` first.
class Application {
public:
    virtual ~Application() = default;

    /// Called once, on the first drawing surface. Runs the first scene, or answers false.
    virtual bool start() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace engine
