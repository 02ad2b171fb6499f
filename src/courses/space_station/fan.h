#pragma once

#include "engine/render/sprite.h"

namespace kart {

class RepeatingLooks;
struct TileObject;

/// A fan in the floor, with two pictures of wind above it that take turns. It is only for the eye: the
/// lift comes from the aura lines that the map lays over it.
class Fan : public engine::Sprite {
public:
    /// Starts the wind of the fan's object, which is higher in a group whose name holds "fan2". The fan must
    /// have a parent.
    void runFanAction(RepeatingLooks& looks, const TileObject& object);

private:
    engine::Sprite* addWind(float lift);

    // Siblings of the fan.
    engine::Sprite* windSprite1_ = nullptr;
    engine::Sprite* windSprite2_ = nullptr;
};

} // namespace kart
