/*
 * Backs a sprite with a canvas whose first picture comes from a callback that holds a reference to
 * the content node, so it can be painted late or again. Drawing goes through the renderer's canvas
 * pass, so each begin needs its matching end.
 */
#include "engine/render/render_texture.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, RgbaF background, Node* content)
{
    Texture* canvas =
        Texture::createCanvas(width, height, [background, kept = Ref<Node>(content)](Renderer& renderer) {
            renderer.clearCanvas(background);
            if (kept)
                kept->visit(renderer, {});
        });
    auto* node = make<RenderTexture>();
    return node->initFromTexture(canvas) ? node : nullptr;
}

void RenderTexture::begin(Renderer& renderer)
{
    renderer.beginCanvas(*getTexture());
}

void RenderTexture::end(Renderer& renderer)
{
    renderer.endCanvas();
}

void RenderTexture::clear(Renderer& renderer, RgbaF color)
{
    begin(renderer);
    renderer.clearCanvas(color);
    end(renderer);
}

} // namespace engine
