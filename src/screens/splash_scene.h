#pragma once

#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

namespace kart {

/// The first screen. It shows one picture for a while, loads what every later screen takes for granted,
/// and leads to the title.
class SplashScene : public engine::Layer {
public:
    static engine::Scene* scene();
    /// The sounds, pictures, particles and saves that every later screen takes for granted.
    static void loadResources();

    void onEnter() override;

private:
    static void transition();
};

} // namespace kart
