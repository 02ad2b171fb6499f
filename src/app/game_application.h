#pragma once

#include "engine/scene/application.h"

#include <functional>

namespace engine {
class Scene;
}

namespace kart {

/// Fits the game to the device at start-up, and pauses it while it is in the background.
class GameApplication : public engine::Application {
public:
    using SceneMaker = std::function<engine::Scene*()>;

    /// `makeFirstScene` is called as the last step of `start`.
    explicit GameApplication(SceneMaker makeFirstScene) : makeFirstScene_(std::move(makeFirstScene)) {}

    /// Takes the random seed and the size of the surface from the stage's configuration, and the rest
    /// of what it knows of the device from the Java side. False when there is no first scene.
    bool start() override;
    void enterBackground() override;
    void enterForeground() override;
    /// Posts `eventComeToEnd`.
    void end() override;

private:
    SceneMaker makeFirstScene_;
};

} // namespace kart
