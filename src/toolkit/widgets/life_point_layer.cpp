/*
 * Lays out a row of icons once, and afterwards shows a change of lives by switching their
 * visibility. setLife is the common path for gains and losses: it updates the counts, then calls
 * updateVisiblity. The icons hang under the batch given to init, not under this layer.
 */
#include "toolkit/widgets/life_point_layer.h"

#include "engine/render/sprite.h"

#include <algorithm>

using namespace engine;

namespace kart {

LifePointLayer* LifePointLayer::create(SpriteBatch* batch, const Rect& iconRect, int count, Point origin,
                                       float spacing)
{
    return makeWithInit<LifePointLayer>(batch, iconRect, count, origin, spacing);
}

bool LifePointLayer::init(SpriteBatch* batch, const Rect& iconRect, int count, Point origin, float spacing)
{
    // A negative count becomes 0, as it would turn into a huge capacity in the cast below.
    life_ = max_ = std::max(count, 0);
    if (!batch || !initFromTexture(batch->getTexture(), static_cast<std::size_t>(max_)))
        return false;

    float width = 0;
    for (int i = 0; i < count; ++i) {
        // Icons 30 wide with a spacing of 5 start at 0, 35 and 70, and the row is 100 wide, with
        // no spacing after the last.
        const float offset = static_cast<float>(i) * iconRect.size.width + static_cast<float>(i) * spacing;
        Sprite* icon = Sprite::createFromTexture(getTexture(), iconRect);
        icon->setPosition(origin + Point{offset, 0});
        batch->addChild(icon);
        sprites_.emplace_back(icon);
        width = offset + iconRect.size.width;
    }
    setContentSize({width, iconRect.size.height});
    return true;
}

void LifePointLayer::setLife(int life)
{
    life_ = std::max(life, 0);
    max_ = std::max(max_, life_);
    updateVisiblity();
}

void LifePointLayer::addLife()
{
    setLife(life_ < max_ ? life_ + 1 : life_);
}

void LifePointLayer::updateVisiblity()
{
    const int lostLives = max_ - life_;
    for (std::size_t k = 0; k < sprites_.size(); ++k) {
        // The walk starts at the end that goes dark first. With 1 life of 3, k = 0 and 1 are
        // hidden, which leaves the right icon, or the left one when isLeftToRight_ is set.
        Sprite* icon = sprites_[isLeftToRight_ ? sprites_.size() - 1 - k : k];
        icon->setVisible(static_cast<int>(k) >= lostLives);
    }
}

} // namespace kart
