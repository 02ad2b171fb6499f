/*
 * Pairs a texture with the layout of one picture in it; a bare rectangle first becomes an upright,
 * untrimmed layout, so both ways share one null check.
 */
#include "engine/render/sprite_frame.h"

#include "engine/render/texture.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect)
{
    return create(texture, FrameLayout::whole(rect));
}

SpriteFrame* SpriteFrame::create(Texture* texture, const FrameLayout& layout)
{
    return texture ? make<SpriteFrame>(texture, layout) : nullptr;
}

SpriteFrame::SpriteFrame(Texture* texture, const FrameLayout& layout) : texture_(texture), layout_(layout) {}

Texture* SpriteFrame::getTexture() const
{
    return texture_;
}

} // namespace engine
