#pragma once

#include "engine/render/sprite.h"

namespace engine {
class RenderTexture;
}

namespace kart {

/// Each time it draws, fills a render texture with its colour and cuts a soft round hole at its own place.
/// The render texture is meant to cover the window, and must not be the spotlight's ancestor.
class SpotLight : public engine::Sprite {
public:
    /// At the centre of the window. Null without a render texture.
    static SpotLight* create(engine::RenderTexture* renderTexture, float radius, engine::Rgba color);
    bool init(engine::RenderTexture* renderTexture, float radius, engine::Rgba color);

    /// Widens the hole frame by frame, and then removes the render texture and the spotlight.
    void spreadOutAndRemove();
    void spreadOutTimer();

    engine::RenderTexture* getRenderTexture() const;
    void setRenderTexture(engine::RenderTexture* renderTexture);
    float getSpotLightRadius() const { return spotLightRadius_; }
    void setSpotLightRadius(float radius) { spotLightRadius_ = radius; }
    engine::Rgba getSpotLightColor() const { return spotLightColor_; }
    void setSpotLightColor(engine::Rgba color) { spotLightColor_ = color; }

    /// The radius it was made with, and a sign that is 1 at first. The light itself reads neither.
    float getOriginRadius() const { return originRadius_; }
    void setOriginRadius(float radius) { originRadius_ = radius; }
    int getSymbolFlag() const { return symbolFlag_; }
    void setSymbolFlag(int sign) { symbolFlag_ = sign; }

    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    engine::Ref<engine::RenderTexture> renderTexture_;
    float spotLightRadius_ = 0;
    float originRadius_ = 0;
    engine::Rgba spotLightColor_;
    int symbolFlag_ = 1;
};

} // namespace kart
