/*
 * Stacks the parts of a gauge from back to front: its own sprite at opacity 127, the backing, the
 * lower fill, the upper fill and a rim. Fill widths are the only record of the shares, so getShare
 * reads back what setShare wrote.
 */
#include "toolkit/widgets/gauge.h"

#include "engine/actions/action.h"
#include "engine/render/color_layer.h"
#include "engine/render/nine_slice_sprite.h"
#include "engine/render/sprite_frame_cache.h"

#include <algorithm>

using namespace engine;

namespace kart {

bool Gauge::initWithLook(const Look& look)
{
    if (!initFromFrameName(look.frame))
        return false;
    setOpacity(127);
    fullSize_ = getContentSize();

    addChild(ColorLayer::create(look.backing, fullSize_));
    lowerFill_ = addFill(look.lowerFill);
    upperFill_ = addFill(look.upperFill);

    // The same frame once more, because the backing and the fills cover the gauge's own picture.
    Sprite* rim = Sprite::createFromFrameName(look.frame);
    rim->setPosition(fullSize_.center());
    addChild(rim);
    return lowerFill_ && upperFill_;
}

Node* Gauge::addFill(std::string_view frameName)
{
    SpriteFrame* frame = SpriteFrameCache::get().findOrPlaceholder(frameName);
    if (!frame)
        return nullptr;

    // Only the column at x = 1 stretches, so the left edge keeps its shape at any width.
    const Rect stretchedColumn{1, 0, 1, frame->getOriginalSize().height};
    Node* fill = NineSliceSprite::createFromFrame(frame, stretchedColumn);
    fill->setContentSize({});
    fill->setAnchorPoint({});
    addChild(fill);
    return fill;
}

float Gauge::getShare(const Node& fill) const
{
    return fill.getContentSize().width / fullSize_.width;
}

void Gauge::setShare(Node& fill, float share) const
{
    // Capped at the top only: with a full width of 200, a share of 0.25 gives 50 and 1.5 gives
    // 200.
    fill.setContentSize({std::min(fullSize_.width, fullSize_.width * share), fullSize_.height});
}

void Gauge::replaceAnimation(int tag, Action* animation)
{
    stopActionByTag(tag);
    runAction(tagged(tag, animation));
}

} // namespace kart
