#pragma once

#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

namespace kart {

/// How to play, on one page. Any touch or the back key returns to the title.
class HelpScene : public engine::Layer {
public:
    static engine::Scene* scene();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onTouchesEnded(engine::Touches /*touches*/) override { onBackKey(); }
    void onBackKey() override;
};

} // namespace kart
