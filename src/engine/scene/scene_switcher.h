#pragma once

#include "engine/scene/scene.h"

namespace engine {

class Input;

/// The stage's running scene, and the change from one scene to the next.
class SceneSwitcher {
public:
    explicit SceneSwitcher(Input& input) : input_(input) {}

    /// A later request within the same frame replaces this one.
    void request(Scene* scene, float fadeSeconds);
    /// Advances a fade, then begins the requested change.
    void step(float dt);
    /// Takes every scene off the stage.
    void clear();

    Scene* getRunning() const { return running_; }
    bool isChanging() const { return requested_ || leaving_; }

    /// The old scene during the first half of a fade, else the running one.
    Scene* getShown() const;
    /// How much black lies over the shown scene, from 0 to 1.
    float getDarkness() const;

private:
    void beginChange();
    void finishChange();

    Input& input_;
    Ref<Scene> running_;
    Ref<Scene> leaving_;
    Ref<Scene> requested_;
    float requestedFade_ = 0;
    float fadeSeconds_ = 0;
    float fadeElapsed_ = 0;
    bool fadeStarted_ = false;
};

} // namespace engine
