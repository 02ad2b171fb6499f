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
    /// Called when the process is about to end, as when the window is closed, while the stage still runs.
    virtual void end() = 0;
};

} // namespace engine
