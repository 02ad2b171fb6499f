/*
 * Lays a coloured layer over the shape of a stencil node by putting the layer inside a clipping
 * node. `init` builds the chain of filter, clipper and layer, and the scale setters then rely on
 * the stencil and the layer that it stored.
 */
#include "toolkit/effects/color_filter_sprite.h"

#include "engine/render/clipping_node.h"
#include "engine/render/color_layer.h"
#include "engine/render/sprite.h"

using namespace engine;

namespace kart {
namespace {

constexpr float alphaThreshold = 0.05F;

/// Paints in the filter's displayed colour, so that a tint or a fade from above the filter reaches it.
class FilterLayer : public ColorLayer {
public:
    FilterLayer(const Node& filter, Rgba color) : ColorLayer(color), filter_(filter) {}

private:
    VertexQuad getQuad() const override
    {
        // Read from the filter each time the quad is made, so later changes to its colour or
        // opacity show up.
        const Color color = filter_.getDisplayedColor();
        return makeQuad({{}, getContentSize()}, {},
                        {color.r, color.g, color.b, filter_.getDisplayedOpacity()});
    }

    // A plain reference, so the filter must outlive the layer.
    const Node& filter_;
};

// A sprite is measured by its texture rectangle, other nodes by their content size. A width of 40
// at scale 0.5 gives 20.
Size shownSizeOf(const Node& node)
{
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const Size size = sprite ? sprite->getTextureRect().size : node.getContentSize();
    return {size.width * node.getScaleX(), size.height * node.getScaleY()};
}

} // namespace

ColorFilterSprite* ColorFilterSprite::create(Node* stencil, Rgba color)
{
    return makeWithInit<ColorFilterSprite>(stencil, color);
}

ColorFilterSprite* ColorFilterSprite::create(Texture* texture, const Rect& rect, Rgba color)
{
    return create(Sprite::createFromTexture(texture, rect), color);
}

bool ColorFilterSprite::init(Node* stencil, Rgba color)
{
    if (!stencil)
        return false;
    stencil_ = stencil;

    ClippingNode* clipper = ClippingNode::create(stencil);
    clipper->setAlphaThreshold(alphaThreshold);
    clipper->setAnchorPoint(stencil->getAnchorPoint());
    addChild(clipper, 0, clipperTag);
    clipper_ = clipper;

    const Size size = shownSizeOf(*stencil);
    colorLayer_ = make<FilterLayer>(*this, color);
    colorLayer_->setContentSize(size);
    // Shifts the layer back by half its size: a 100 by 60 layer sits at (-50, -30).
    colorLayer_->setPosition(-size.center());
    clipper->addChild(colorLayer_);
    return true;
}

void ColorFilterSprite::setScaleX(float scale)
{
    // Layer and stencil change together, so the colour keeps covering the shape.
    colorLayer_->setScaleX(scale);
    stencil_->setScaleX(scale);
}

void ColorFilterSprite::setScaleY(float scale)
{
    colorLayer_->setScaleY(scale);
    stencil_->setScaleY(scale);
}

} // namespace kart
