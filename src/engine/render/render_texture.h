#pragma once

#include "engine/render/sprite.h"

namespace engine {

/// A texture that can be drawn into, and a sprite that shows it.
///
/// It is upright like any other texture: what is drawn at (x, y) has the coordinates
/// (x / width, 1 - y / height). A lost context brings back its first picture.
class RenderTexture : public Sprite {
public:
    /// Its first picture is `content`, if any, over `background`. That is drawn when the texture is first
    /// used, so creating one needs no GL context. Null for a size that no texture can have.
    static RenderTexture* create(int width, int height, RgbaF background = {0, 0, 0, 0},
                                 Node* content = nullptr);

    /// What is drawn between these two goes into the texture. A `DrawState{}` is its bottom left corner.
    void begin(Renderer& renderer);
    void end(Renderer& renderer);
    void clear(Renderer& renderer, RgbaF color);
};

} // namespace engine
