#pragma once

#include "engine/render/blend_func.h"
#include "engine/scene/layer.h"

namespace engine {

struct VertexQuad;

/// A layer filled with the node's colour and opacity. It is as large as the window unless given a size.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Rgba color);
    static ColorLayer* create(Rgba color, Size size);

    explicit ColorLayer(Rgba color = {0, 0, 0, 0});

    /// The colour is not multiplied by the opacity, so this is `blend::straight` at first.
    void setBlendFunc(BlendFunc blendFunc) { blend_ = blendFunc; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const DrawState& state) override;

protected:
    virtual VertexQuad getQuad() const;

private:
    BlendFunc blend_ = blend::straight;
};

} // namespace engine
