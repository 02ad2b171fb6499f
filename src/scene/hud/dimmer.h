#pragma once

#include "engine/render/color_layer.h"

namespace kart {

/// The veil over the race that dialogs stand out against. It covers what lies at its depth or behind.
class Dimmer : public engine::ColorLayer {
public:
    Dimmer();

    void dim(float depth);
    /// The same, fading in after a delay.
    void fadeIn(float depth, float delay = 0);
    /// Fades the picture towards its negative.
    void flash(float depth);
    void lift();

private:
    void cover(float depth, engine::Color color, engine::BlendFunc blendFunc);
};

} // namespace kart
