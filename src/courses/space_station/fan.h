#pragma once

#include "engine/render/sprite.h"

namespace engine {
class ObjectGroup;
}

namespace kart {

/// A fan in the floor, with two pictures of wind above it that take turns. It is only for the eye: the
/// lift comes from the aura lines that the map lays over it.
class Fan : public engine::Sprite {
public:
    /// Starts the wind, which is higher in a group whose name holds "fan2". The fan must have a parent.
    void runFanAction(const engine::ObjectGroup& group);

    void onEnter() override;
    void update(float dt) override;

private:
    engine::Sprite* addWind(float lift);

    // Siblings of the fan.
    engine::Sprite* windSprite1_ = nullptr;
    engine::Sprite* windSprite2_ = nullptr;
};

} // namespace kart
