#pragma once

#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace engine {
class Node;
class Speed;
} // namespace engine

namespace kart {

/// The rattle of a driving kart: its body bobs and is squeezed, eight times a second.
class IdleShake {
public:
    IdleShake() = default;
    IdleShake(const IdleShake&) = delete;
    IdleShake& operator=(const IdleShake&) = delete;

    /// Takes the body's present anchor and width as those at rest.
    void init(engine::Node* body);
    /// A kart that stands does not rattle.
    void setRunning(bool isRunning);
    void step(float dt);
    /// Takes the bob out, as in the air.
    void level();
    void applyTo(engine::Node* body) const;

private:
    engine::Ref<engine::Speed> shakeAction_;
    engine::Ref<engine::Speed> scaleXAction_;
    engine::Point spriteAnchorPoint_;
    float currentScaleX_ = 1;
};

} // namespace kart
