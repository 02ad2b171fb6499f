#pragma once

#include "engine/actions/action_manager.h"

namespace kart {

/// Runs the actions of its nodes at a pace of its own. Whoever makes one schedules its update.
class ScalableActionManager : public engine::ActionManager {
public:
    static ScalableActionManager* create() { return engine::make<ScalableActionManager>(); }

    void setTimeScale(float scale) { timeScale_ = scale; }
    void update(float dt) override { ActionManager::update(dt * timeScale_); }

private:
    float timeScale_ = 1;
};

} // namespace kart
