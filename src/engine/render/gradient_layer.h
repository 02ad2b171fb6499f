#pragma once

#include "engine/render/color_layer.h"

namespace engine {

/// A layer that shades from one colour at the top to another at the bottom.
class GradientLayer : public ColorLayer {
public:
    static GradientLayer* create(Rgba top, Rgba bottom);

    GradientLayer(Rgba top, Rgba bottom);

protected:
    VertexQuad getQuad() const override;

private:
    Rgba top_;
    Rgba bottom_;
};

} // namespace engine
