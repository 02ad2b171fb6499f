#pragma once

#include "engine/render/sprite_frame.h"

#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// Frames that are shown one after the other, each for the same time. `Animate` plays it.
class Animation : public Object {
public:
    /// Missing frames are left out. Null when none remains.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float secondsPerFrame);
    /// From names in the `SpriteFrameCache`.
    static Animation* createFromFrameNames(const std::vector<std::string_view>& names, float secondsPerFrame);
    static Animation* createFromRects(Texture* texture, const std::vector<Rect>& rects,
                                      float secondsPerFrame);

    Animation(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame);

    const std::vector<Ref<SpriteFrame>>& getFrames() const { return frames_; }
    float getDuration() const { return secondsPerFrame_ * static_cast<float>(frames_.size()); }

private:
    std::vector<Ref<SpriteFrame>> frames_;
    float secondsPerFrame_;
};

} // namespace engine
