/*
 * Holds the layout helpers that need the stage, the frame cache or nine-slice sprites, so that the
 * header can do with forward declarations of the scene and the nine-slice sprite.
 */
#include "toolkit/layout.h"

#include "engine/render/nine_slice_sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/stage.h"

using namespace engine;

namespace kart {

void fadeTo(Scene* screen)
{
    Stage::get().replaceScene(screen, screenFadeSeconds);
}

Size sizeOfFrame(std::string_view frameName)
{
    return SpriteFrameCache::get().findOrPlaceholder(frameName)->getOriginalSize();
}

NineSliceSprite* createStretched(std::string_view frameName, const Rect& middle, Size size)
{
    auto* sprite = NineSliceSprite::createFromFrameName(frameName, middle);
    sprite->setContentSize(size);
    return sprite;
}

} // namespace kart
