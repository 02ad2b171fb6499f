/*
 * Carries the stage from one scene to the next: a request is only stored, and `step` begins the
 * change, advances any fade and finishes it. During a fade both scenes are running, and input
 * stays off until the finish.
 */
#include "engine/scene/scene_switcher.h"

#include "engine/input/input.h"

#include <cmath>

namespace engine {
namespace {

void takeOff(const Ref<Scene>& scene)
{
    if (!scene)
        return;
    scene->onExit();
    scene->cleanup();
}

} // namespace

void SceneSwitcher::request(Scene* scene, float fadeSeconds)
{
    if (!scene || scene == running_ || scene == leaving_)
        return;
    requested_ = scene;
    requestedFade_ = fadeSeconds;
}

void SceneSwitcher::step(float dt)
{
    if (leaving_) {
        // The first frame's time went into building the new scene, and would swallow the fade.
        fadeElapsed_ += std::exchange(fadeStarted_, true) ? dt : 0;
        // A new request cuts the fade short, because `leaving_` has room for one scene only.
        if (fadeElapsed_ >= fadeSeconds_ || requested_)
            finishChange();
    }
    if (requested_)
        beginChange();
}

void SceneSwitcher::beginChange()
{
    input_.setEnabled(false);
    // The inner exchange empties `requested_` first, leaving it free for a request made while the
    // scenes exit and enter.
    leaving_ = std::exchange(running_, std::exchange(requested_, nullptr));
    fadeSeconds_ = leaving_ ? requestedFade_ : 0;
    fadeElapsed_ = 0;
    fadeStarted_ = false;

    const bool fades = fadeSeconds_ > 0;
    if (!fades)
        takeOff(std::exchange(leaving_, nullptr));
    running_->onEnter();
    if (!fades)
        finishChange();
}

void SceneSwitcher::finishChange()
{
    takeOff(std::exchange(leaving_, nullptr));
    input_.setEnabled(true);
    running_->onEnterTransitionDidFinish();
}

void SceneSwitcher::clear()
{
    input_.setEnabled(false);
    takeOff(std::exchange(leaving_, nullptr));
    takeOff(running_);
    running_ = nullptr;
    requested_ = nullptr;
}

Scene* SceneSwitcher::getShown() const
{
    return leaving_ && fadeElapsed_ < fadeSeconds_ / 2 ? leaving_ : running_;
}

float SceneSwitcher::getDarkness() const
{
    // For a fade of 2 seconds this gives 0 at the start, 0.5 after half a second, 1 at one second
    // and 0 at the end. A scene is kept in `leaving_` only for a fade longer than 0, so the
    // division holds.
    return leaving_ ? 1 - std::abs(2 * fadeElapsed_ / fadeSeconds_ - 1) : 0;
}

} // namespace engine
