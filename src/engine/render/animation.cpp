/*
 * Makes animations from frames, frame names or rectangles of a texture. The three factories pass
 * their list to one helper, with a function that turns an item into a frame, so missing frames and
 * empty results are treated alike.
 */
#include "engine/render/animation.h"

#include "engine/render/sprite_frame_cache.h"

namespace engine {

namespace {

template <class Key, class FrameOf>
Animation* animationOf(const std::vector<Key>& keys, float secondsPerFrame, FrameOf frameOf)
{
    std::vector<Ref<SpriteFrame>> frames;
    for (const Key& key : keys) {
        // A frame left out also shortens the animation: 4 keys at 0.1 seconds with one null last
        // 0.3 seconds.
        if (SpriteFrame* frame = frameOf(key))
            frames.emplace_back(frame);
    }
    // `Animate` takes the last index from the frame count, so it needs at least one frame.
    return frames.empty() ? nullptr : make<Animation>(std::move(frames), secondsPerFrame);
}

} // namespace

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float secondsPerFrame)
{
    return animationOf(frames, secondsPerFrame, [](SpriteFrame* frame) { return frame; });
}

Animation* Animation::createFromFrameNames(const std::vector<std::string_view>& names, float secondsPerFrame)
{
    return animationOf(names, secondsPerFrame,
                       [](std::string_view name) { return SpriteFrameCache::get().findOrPlaceholder(name); });
}

Animation* Animation::createFromRects(Texture* texture, const std::vector<Rect>& rects, float secondsPerFrame)
{
    return animationOf(rects, secondsPerFrame,
                       [texture](const Rect& rect) { return SpriteFrame::create(texture, rect); });
}

Animation::Animation(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame)
    : frames_(std::move(frames)), secondsPerFrame_(secondsPerFrame)
{
}

} // namespace engine
