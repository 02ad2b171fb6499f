#pragma once

#include "engine/render/sprite.h"
#include "toolkit/effects/shader_files.h"

namespace kart {

/// A sprite that is drawn out of focus. Should its shader be missing, that is logged and it is drawn sharp.
class SpriteBlur : public engine::Sprite {
public:
    /// Null when the picture is missing.
    static SpriteBlur* create(std::string_view file);
    using Sprite::initFromTexture;
    bool initFromTexture(engine::Texture* texture, const engine::Rect& rect) override;

    /// The texture pixels from one sample of the blur to the next; 1 at first.
    void setBlurSize(float size);

    void initProgram();
    void listenBackToForeground() { initProgram(); }

    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    /// In texture coordinates.
    engine::Point blurStep_;
    engine::Ref<engine::ShaderProgram> blurProgram_;
    int blurSizeSlot_ = 0;
    ForegroundObserver observer_{[this] { listenBackToForeground(); }};
};

} // namespace kart
