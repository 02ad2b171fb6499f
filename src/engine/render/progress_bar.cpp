/*
 * Draws a cut-out of a sprite's quad in place of the sprite, borrowing its corners, material and
 * colour. Percentage, change rate and midpoint choose a box in fractions of the picture, and the
 * same box then gives both positions and texture coordinates, so the picture is cropped and not
 * squeezed.
 */
#include "engine/render/progress_bar.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

#include <algorithm>

namespace engine {

ProgressBar* ProgressBar::create(Sprite* sprite)
{
    auto* bar = make<ProgressBar>();
    return bar->initFromSprite(sprite) ? bar : nullptr;
}

bool ProgressBar::initFromSprite(Sprite* sprite)
{
    if (!sprite)
        return false;
    sprite_ = sprite;
    setAnchorPoint({0.5F, 0.5F});
    setContentSize(sprite->getContentSize());
    return true;
}

Sprite* ProgressBar::getSprite() const
{
    return sprite_;
}

void ProgressBar::setPercentage(float percentage)
{
    percentage_ = std::clamp(percentage, 0.0F, 100.0F);
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state)
{
    if (!sprite_ || !sprite_->getTexture())
        return;
    const float missing = 1 - percentage_ / 100;
    // At 25 percent and a rate of (1, 0), the box is 0.25 wide and 1 high.
    const Size shown{1 - changeRate_.x * missing, 1 - changeRate_.y * missing};
    // Centred on the midpoint, but pushed back inside the picture.
    const auto startOf = [](float middle, float length) {
        // For a length of 0.25, midpoint 0 gives -0.125, raised to 0, and midpoint 1 gives 0.875,
        // lowered to 0.75.
        return std::max(0.0F, std::min(middle - length / 2, 1 - length));
    };
    const Rect part({startOf(midpoint_.x, shown.width), startOf(midpoint_.y, shown.height)}, shown);

    const auto [bottomLeft, bottomRight, topLeft, topRight] = sprite_->getQuad();
    const Point extent = topRight.position - bottomLeft.position;
    const Transform toPicture{extent.x, 0, 0, extent.y, bottomLeft.position.x, bottomLeft.position.y};
    const TexCoords coords{bottomLeft.texCoord, bottomRight.texCoord, topLeft.texCoord, topRight.texCoord};
    renderer.drawQuad(sprite_->getMaterial(), state,
                      makeQuad(toPicture.apply(part), coords.part(part), bottomLeft.color));
}

} // namespace engine
