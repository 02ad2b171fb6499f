/*
 * Places the follower anew on each step by going through world space, since the two nodes may have
 * different parents. The rectangle variant only recomputes the offset and leaves the placing to
 * its base.
 */
#include "toolkit/actions/sticky.h"

using namespace engine;

namespace kart {

StickyWithSpace* StickyWithSpace::create(Node* stickyTarget, Point space)
{
    return make<StickyWithSpace>(stickyTarget, space);
}

void StickyWithSpace::step(float /*dt*/)
{
    Node& follower = *getTarget();
    // Both conversions need a parent, so without one the follower stays put for this step.
    if (!stickyTarget_->getParent() || !follower.getParent())
        return;
    const Point world =
        stickyTarget_->getParent()->convertToWorldSpace(stickyTarget_->getPosition() + space_);
    follower.setPosition(follower.getParent()->convertToNodeSpace(world));
}

bool StickyWithSpace::isDone() const
{
    return !stickyTarget_->isRunning() || !getTarget()->isRunning();
}

StickyInRect* StickyInRect::create(Node* stickyTarget, Point anchorPointInTargetRect)
{
    return make<StickyInRect>(stickyTarget, anchorPointInTargetRect);
}

StickyInRect::StickyInRect(Node* stickyTarget, Point anchorPointInTargetRect)
    : ActionOf(stickyTarget, Point{}), anchorPointInTargetRect_(anchorPointInTargetRect)
{
    setSpace(offsetInBox(anchorPointInTargetRect_));
}

void StickyInRect::step(float dt)
{
    // A position marks the anchor, not the corner, so the anchor's own offset is taken off. In a
    // 100 by 40 box anchored at its middle, the spot (1, 1) gives (100, 40) - (50, 20) = (50, 20).
    setSpace(offsetInBox(anchorPointInTargetRect_) - offsetInBox(getStickyTargetNode()->getAnchorPoint()));
    StickyWithSpace::step(dt);
}

Point StickyInRect::offsetInBox(Point anchor) const
{
    const Size box = getStickyTargetNode()->getBoundingBox().size;
    return {box.width * anchor.x, box.height * anchor.y};
}

} // namespace kart
