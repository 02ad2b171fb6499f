/*
 * Shows a rectangle of a texture as one tinted quad. Texture, layout and flips are the source of
 * truth, and placePicture derives the quad's area and coordinates from them, so a change to any of
 * these has to end there. Drawing then only adds the colour and opacity of the moment. Pictures
 * larger than their texture take another path, which cuts out the visible part and computes its
 * coordinates in double precision. The create functions wrap the init functions and return null
 * when those fail.
 */
#include "engine/render/sprite.h"

#include "engine/render/renderer.h"
#include "engine/render/shader_program.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr Point centerAnchor{0.5F, 0.5F};

/// One axis of a sprite whose texture rectangle may be millions of pixels long.
struct Strip {
    double start; ///< In the sprite's own space.
    double length;
    double firstPixel; ///< The texture pixel at `start`.
    double direction;  ///< 1 when the pixels count up along the axis, else -1.
    double period;     ///< The texture's side.
    bool repeats;
};

struct StripPart {
    float start, end;
    float startCoord, endCoord;
};

/// The part of the strip between two places, its coordinates brought near 0 by whole repeats.
StripPart cut(const Strip& strip, double from, double to)
{
    // Rounded first, so that the coordinates belong to the very places that are drawn.
    const auto start = static_cast<float>(std::max(strip.start, std::floor(from)));
    const auto end = static_cast<float>(std::min(strip.start + strip.length, std::ceil(to)));
    const auto coordAt = [&strip](double place) {
        return (strip.firstPixel + strip.direction * (place - strip.start)) / strip.period;
    };
    // Whole repeats can only be taken off when the texture wraps. With clamping, a coordinate
    // beyond the edge has to stay there. Both ends lose the same number, so the distance between
    // them is kept.
    const double repeats = strip.repeats ? std::floor(coordAt(start)) : 0;
    return {start, end, static_cast<float>(coordAt(start) - repeats),
            static_cast<float>(coordAt(end) - repeats)};
}

} // namespace

Sprite* Sprite::create()
{
    return make<Sprite>();
}

Sprite* Sprite::createFromFile(std::string_view file)
{
    return createFromTexture(TextureCache::get().load(file));
}

Sprite* Sprite::createFromTexture(Texture* texture)
{
    // A missing texture, such as a failed load, ends here as a null sprite.
    return texture ? createFromTexture(texture, texture->getBounds()) : nullptr;
}

Sprite* Sprite::createFromTexture(Texture* texture, const Rect& rect)
{
    Sprite* sprite = create();
    return sprite->initFromTexture(texture, rect) ? sprite : nullptr;
}

Sprite* Sprite::createFromFrame(const SpriteFrame* frame)
{
    Sprite* sprite = create();
    return sprite->initFromFrame(frame) ? sprite : nullptr;
}

Sprite* Sprite::createFromFrameName(std::string_view name)
{
    return createFromFrame(SpriteFrameCache::get().findOrPlaceholder(name));
}

Sprite::Sprite()
{
    Node::setAnchorPoint(centerAnchor);
}

// Resets the anchor, flips, texture and layout, so that a sprite can be initialised again. The
// shader program and blend function stay as they were.
void Sprite::initEmpty()
{
    setAnchorPoint(centerAnchor);
    isFlipX_ = false;
    isFlipY_ = false;
    texture_ = nullptr;
    setLayout({});
}

bool Sprite::initFromFile(std::string_view file)
{
    return initFromTexture(TextureCache::get().load(file));
}

bool Sprite::initFromTexture(Texture* texture)
{
    return texture && initFromTexture(texture, texture->getBounds());
}

bool Sprite::initFromTexture(Texture* texture, const Rect& rect)
{
    if (!texture)
        return false;
    // The texture has to be in place before the rectangle is set, because coordinates are computed
    // from it.
    initEmpty();
    texture_ = texture;
    setTextureRect(rect);
    return true;
}

bool Sprite::initFromFrame(const SpriteFrame* frame)
{
    if (!frame || !initFromTexture(frame->getTexture(), frame->getRect()))
        return false;
    // The first call laid the picture out as a plain rectangle. This replaces it with the frame's
    // full layout, including its trimming and rotation.
    setFrame(frame);
    return true;
}

bool Sprite::initFromFrameName(std::string_view name)
{
    return initFromFrame(SpriteFrameCache::get().findOrPlaceholder(name));
}

Texture* Sprite::getTexture() const
{
    return texture_;
}

void Sprite::setTexture(Texture* texture)
{
    texture_ = texture;
    // The layout keeps its rectangle and size, but the coordinates have to be worked out against
    // the new texture.
    placePicture();
}

void Sprite::setTextureRect(const Rect& rect)
{
    setLayout(FrameLayout::whole(rect));
}

void Sprite::setFrame(const SpriteFrame* frame)
{
    // Null leaves the current picture as it is.
    if (!frame)
        return;
    texture_ = frame->getTexture();
    setLayout(frame->getLayout());
}

SpriteFrame* Sprite::getFrame() const
{
    // Makes a new frame on each call, so frames should be compared by content, as isShowingFrame
    // does, and not by pointer.
    return SpriteFrame::create(texture_, layout_);
}

bool Sprite::isShowingFrame(const SpriteFrame* frame) const
{
    return frame && frame->getTexture() == getTexture() && frame->getLayout() == layout_;
}

void Sprite::setFlipX(bool isFlipped)
{
    isFlipX_ = isFlipped;
    placePicture();
}

void Sprite::setFlipY(bool isFlipped)
{
    isFlipY_ = isFlipped;
    placePicture();
}

void Sprite::setShaderProgram(ShaderProgram* program)
{
    program_ = program;
}

ShaderProgram* Sprite::getShaderProgram() const
{
    return program_;
}

void Sprite::draw(Renderer& renderer, const DrawState& state)
{
    // The null check also guards the size test below, which reads the texture.
    if (!texture_ || getDisplayedOpacity() == 0)
        return;
    // A background as long as a course would lose its pixels to rounding if it were drawn whole.
    if (isLargerThanTexture())
        drawPart(renderer, state, renderer.getVisibleRect(state).grownBy(1));
    else
        renderer.drawQuad(getMaterial(), state, getQuad());
}

Material Sprite::getMaterial() const
{
    return {texture_, program_, blend_};
}

VertexQuad Sprite::getQuad() const
{
    return makeQuad(area_, coords_, premultiply(getDisplayedColor(), getDisplayedOpacity()));
}

void Sprite::setLayout(const FrameLayout& layout)
{
    layout_ = layout;
    // The content size is the untrimmed one, so trimming does not change the space that the sprite
    // takes up.
    setContentSize(layout.originalSize);
    placePicture();
}

void Sprite::placePicture()
{
    // Starts from the untouched layout each time, so calling it again does not flip twice. Trimmed
    // borders can be uneven, so a flip mirrors the offset as well as the coordinates: an offset of
    // 5 becomes -5.
    FrameLayout mirrored = layout_;
    coords_ = texture_ ? texture_->coordsOf(layout_.rect, layout_.isRotated) : TexCoords{};
    if (isFlipX_) {
        mirrored.offset.x = -mirrored.offset.x;
        coords_ = coords_.flippedX();
    }
    if (isFlipY_) {
        mirrored.offset.y = -mirrored.offset.y;
        coords_ = coords_.flippedY();
    }
    area_ = mirrored.trimmedArea();
}

bool Sprite::isLargerThanTexture() const
{
    const Size size = texture_->getSize();
    // Rotated frames are left out, because drawPart ties each axis of the sprite to the same axis
    // of the texture.
    return !layout_.isRotated && (area_.size.width > size.width || area_.size.height > size.height);
}

void Sprite::drawPart(Renderer& renderer, const DrawState& state, const Rect& part) const
{
    const Rect& rect = layout_.rect;
    const Size size = texture_->getSize();
    // Added as doubles, since a float cannot hold every whole number above 16777216.
    const double right = double{rect.origin.x} + rect.size.width;
    const double bottom = double{rect.origin.y} + rect.size.height;

    const StripPart x =
        cut({area_.minX(), rect.size.width, isFlipX_ ? right : rect.origin.x, isFlipX_ ? -1.0 : 1.0,
             size.width, texture_->getHorizontalWrap() == TextureWrap::Repeat},
            part.minX(), part.maxX());
    const StripPart y =
        cut({area_.minY(), rect.size.height, isFlipY_ ? rect.origin.y : bottom, isFlipY_ ? 1.0 : -1.0,
             size.height, texture_->getVerticalWrap() == TextureWrap::Repeat},
            part.minY(), part.maxY());
    // When the part lies outside the sprite, the clamped start reaches or passes the end, and
    // there is nothing to draw.
    if (x.start >= x.end || y.start >= y.end)
        return;

    const TexCoords coords{{x.startCoord, y.startCoord},
                           {x.endCoord, y.startCoord},
                           {x.startCoord, y.endCoord},
                           {x.endCoord, y.endCoord}};
    const Rect area(x.start, y.start, x.end - x.start, y.end - y.start);
    renderer.drawQuad(getMaterial(), state, makeQuad(area, coords, getQuad().topLeft.color));
}

} // namespace engine
