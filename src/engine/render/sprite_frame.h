#pragma once

#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace engine {

class Texture;

/// Where a picture lies in a texture.
struct FrameLayout {
    /// In pixels from the texture's top left. The size is the upright one, also when rotated.
    Rect rect;
    /// Whether it is stored turned a quarter clockwise.
    bool isRotated = false;
    /// From the centre of the whole picture to the centre of what trimming left of it, y upward.
    Point offset;
    /// The size before transparent borders were trimmed.
    Size originalSize;

    /// Upright and untrimmed.
    static constexpr FrameLayout whole(const Rect& area) { return {area, false, {}, area.size}; }

    /// What trimming left, within the whole picture and measured from its bottom left.
    constexpr Rect trimmedArea() const
    {
        return {originalSize.center() - rect.size.center() + offset, rect.size};
    }

    constexpr bool operator==(const FrameLayout&) const = default;
};

/// One picture of a texture. It never changes.
class SpriteFrame : public Object {
public:
    /// Null without a texture.
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    static SpriteFrame* create(Texture* texture, const FrameLayout& layout);

    SpriteFrame(Texture* texture, const FrameLayout& layout);

    Texture* getTexture() const;
    const FrameLayout& getLayout() const { return layout_; }
    const Rect& getRect() const { return layout_.rect; }
    Size getOriginalSize() const { return layout_.originalSize; }

private:
    Ref<Texture> texture_;
    FrameLayout layout_;
};

} // namespace engine
