/*
 * Recolours the quad of the plain colour layer, one colour for the upper corners and one for the
 * lower, and leaves the shading between them to the GPU.
 */
#include "engine/render/gradient_layer.h"

#include "engine/render/vertex.h"

namespace engine {

GradientLayer* GradientLayer::create(Rgba top, Rgba bottom)
{
    return make<GradientLayer>(top, bottom);
}

GradientLayer::GradientLayer(Rgba top, Rgba bottom) : ColorLayer(Rgba{}), top_(top), bottom_(bottom) {}

VertexQuad GradientLayer::getQuad() const
{
    VertexQuad quad = ColorLayer::getQuad();
    // Carries the node's own displayed colour and opacity into both ends.
    const Rgba tint = quad.topLeft.color;
    quad.topLeft.color = quad.topRight.color = modulate(top_, tint);
    quad.bottomLeft.color = quad.bottomRight.color = modulate(bottom_, tint);
    return quad;
}

} // namespace engine
