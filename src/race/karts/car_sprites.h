#pragma once

#include "engine/scene/sprite.h"

namespace kart {

/// A kart's drawn body.
class CarSprite : public engine::Sprite {};

/// A kart's true place on the course, the ground body. It is never drawn: the collision passes move it,
/// and the body follows it, lifted by the jump height. A second one is the shadow that is drawn.
class CarShadow : public engine::Sprite {};

} // namespace kart
