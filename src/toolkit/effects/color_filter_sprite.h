#pragma once

#include "engine/scene/node.h"

namespace engine {
class Texture;
}

namespace kart {

/// The silhouette of a node in one flat colour, for flashes and shadows. The colour covers a box of the
/// node's size round the filter's position, so the node itself belongs at (0, 0), anchored at its centre.
class ColorFilterSprite : public engine::Node {
public:
    static constexpr int clipperTag = 2;

    /// Null without a node or a texture.
    static ColorFilterSprite* create(engine::Node* stencil, engine::Rgba color);
    static ColorFilterSprite* create(engine::Texture* texture, const engine::Rect& rect, engine::Rgba color);
    bool init(engine::Node* stencil, engine::Rgba color);

    engine::Point getPosition() const override { return clipper_->getPosition(); }
    void setPosition(engine::Point position) override { clipper_->setPosition(position); }

    engine::Color getColor() const override { return colorLayer_->getColor(); }
    void setColor(engine::Color color) override { colorLayer_->setColor(color); }
    std::uint8_t getOpacity() const override { return colorLayer_->getOpacity(); }
    void setOpacity(std::uint8_t opacity) override { colorLayer_->setOpacity(opacity); }

    /// A scale replaces the stencil's own.
    float getScaleX() const override { return colorLayer_->getScaleX(); }
    float getScaleY() const override { return colorLayer_->getScaleY(); }
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;

    /// A skew slants the coloured box, not the stencil.
    float getSkewX() const override { return colorLayer_->getSkewX(); }
    float getSkewY() const override { return colorLayer_->getSkewY(); }
    void setSkewX(float degrees) override { colorLayer_->setSkewX(degrees); }
    void setSkewY(float degrees) override { colorLayer_->setSkewY(degrees); }

private:
    engine::Ref<engine::Node> clipper_;
    engine::Ref<engine::Node> stencil_;
    engine::Ref<engine::Node> colorLayer_;
};

} // namespace kart
