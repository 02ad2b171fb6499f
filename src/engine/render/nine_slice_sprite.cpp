/*
 * Draws a picture as a grid of three columns and three rows. Each axis is cut separately into cap,
 * middle and cap and fitted to the node's size, and draw then pairs every row with every column.
 * Positions are reckoned in the untrimmed picture, but texture fractions in the trimmed part,
 * which is all that the texture holds.
 */
#include "engine/render/nine_slice_sprite.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"

#include <algorithm>

namespace engine {

namespace {

/// One of the three slices along an axis.
struct Slice {
    float start = 0, length = 0;            ///< In the node's space.
    float fraction = 0, fractionLength = 0; ///< In the trimmed picture, from 0 to 1.
};

/// One axis of the picture. Everything is measured from its untrimmed left or bottom edge.
struct Axis {
    float length;
    float middleStart, middleEnd;
    float trimmedStart, trimmedEnd;
};

// A length of 30 with its middle from 10 to 20, fitted to 100, gives slices from 0, 10 and 90.
// Fitted to 10, the caps are halved to 5 each and the middle vanishes.
std::array<Slice, 3> slice(const Axis& axis, float targetLength)
{
    // Clamping keeps the four source edges in ascending order, even for insets that reach outside
    // the picture.
    const float middleStart = std::clamp(axis.middleStart, 0.0F, axis.length);
    const float middleEnd = std::clamp(axis.middleEnd, middleStart, axis.length);
    const float caps = axis.length - (middleEnd - middleStart);
    const float capScale = caps > targetLength ? targetLength / caps : 1;
    const std::array source{0.0F, middleStart, middleEnd, axis.length};
    const std::array target{0.0F, middleStart * capScale, targetLength - (axis.length - middleEnd) * capScale,
                            targetLength};

    std::array<Slice, 3> slices;
    const float trimmedLength = axis.trimmedEnd - axis.trimmedStart;
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const float from = std::max(source[i], axis.trimmedStart);
        const float to = std::min(source[i + 1], axis.trimmedEnd);
        // Trimmed away or empty, the slice keeps its zero lengths. This also guards the division
        // below, since a source slice without length always ends here.
        if (from >= to)
            continue;
        // Going from 10 pixels to 80 is a stretch of 8, so the middle from 10 to 20 is sampled
        // from 10.5 to 19.5.
        const float stretch = (target[i + 1] - target[i]) / (source[i + 1] - source[i]);
        // A stretched slice samples between its outermost pixel centres, or it would smear its neighbours.
        const float inset = stretch > 1 ? std::min(0.5F, (to - from) / 2) : 0;
        slices[i] = {target[i] + (from - source[i]) * stretch, (to - from) * stretch,
                     (from + inset - axis.trimmedStart) / trimmedLength,
                     (to - from - 2 * inset) / trimmedLength};
    }
    return slices;
}

} // namespace

NineSliceSprite* NineSliceSprite::createFromFrame(SpriteFrame* frame, const Rect& capInsets)
{
    // The constructor reads the frame's size, so null has to be stopped here.
    return frame ? make<NineSliceSprite>(frame, capInsets) : nullptr;
}

NineSliceSprite* NineSliceSprite::createFromFrameName(std::string_view name, const Rect& capInsets)
{
    return createFromFrame(SpriteFrameCache::get().findOrPlaceholder(name), capInsets);
}

NineSliceSprite::NineSliceSprite(SpriteFrame* frame, const Rect& capInsets)
    : frame_(frame), capInsets_(capInsets)
{
    Node::setAnchorPoint({0.5F, 0.5F});
    Node::setContentSize(frame->getOriginalSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void NineSliceSprite::draw(Renderer& renderer, const DrawState& state)
{
    // An empty node draws nothing, and `slice` can count on a positive target length.
    const Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return;
    const FrameLayout& layout = frame_->getLayout();
    const auto [width, height] = layout.originalSize;
    const Rect trimmed = layout.trimmedArea();
    const auto columns =
        slice({width, capInsets_.minX(), capInsets_.maxX(), trimmed.minX(), trimmed.maxX()}, size.width);
    // Insets count down from the top, rows up from the bottom, so the two edges trade places: at
    // height 30, insets from 5 to 12 make a middle from 18 to 25.
    const auto rows = slice(
        {height, height - capInsets_.maxY(), height - capInsets_.minY(), trimmed.minY(), trimmed.maxY()},
        size.height);

    Texture* texture = frame_->getTexture();
    const TexCoords coords = texture->coordsOf(layout.rect, layout.isRotated);
    // Premultiplied to suit the default blend function of the material below.
    const Rgba color = premultiply(getDisplayedColor(), getDisplayedOpacity());
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            const Rect area(column.start, row.start, column.length, row.length);
            const Rect part(column.fraction, row.fraction, column.fractionLength, row.fractionLength);
            renderer.drawQuad({texture}, state, makeQuad(area, coords.part(part), color));
        }
    }
}

} // namespace engine
