#pragma once

#include "engine/render/sprite.h"

namespace kart {

/// While the car that the camera follows is near, a magnet drags every car of the race toward its foot:
/// firmly across the road, and hardly at all along it.
class Magnet : public engine::Sprite {
public:
    /// Starts its animation.
    void runMagnetAction();

    void onEnter() override;
    void update(float dt) override;
};

} // namespace kart
