#pragma once

#include "engine/render/sprite.h"

namespace kart {

/// A car's drawn body.
class CarSprite : public engine::Sprite {
public:
    /// Takes the depth that its car asks for, unless it has a rule of its own.
    virtual void setDepth(float depth) { setVertexZ(depth); }
};

/// A car's true place on the course, the ground body. It is never drawn: the collision passes move it,
/// and the body follows it, lifted by the jump height. A second one is the shadow that is drawn.
class CarShadow : public engine::Sprite {};

} // namespace kart
