/*
 * Fills the node's content box with a single quad in its displayed colour and opacity. The quad
 * comes from a virtual method, so that a subclass can recolour its corners.
 */
#include "engine/render/color_layer.h"

#include "engine/render/renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Rgba color)
{
    return make<ColorLayer>(color);
}

ColorLayer* ColorLayer::create(Rgba color, Size size)
{
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Rgba color)
{
    Node::setColor(color.rgb());
    Node::setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state)
{
    // Another blend function may still change the picture at opacity 0.
    if (getDisplayedOpacity() > 0 || blend_ != blend::straight)
        renderer.drawQuad({nullptr, nullptr, blend_}, state, getQuad());
}

VertexQuad ColorLayer::getQuad() const
{
    const Color color = getDisplayedColor();
    return makeQuad({{}, getContentSize()}, {}, {color.r, color.g, color.b, getDisplayedOpacity()});
}

} // namespace engine
