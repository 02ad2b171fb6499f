/*
 * Sets the anchor from a start point and the share of the distance covered so far.
 */
#include "toolkit/actions/move_anchor_point.h"

#include "engine/scene/node.h"

using namespace engine;

namespace kart {

MoveByAnchorPoint* MoveByAnchorPoint::create(float duration, Point delta)
{
    return make<MoveByAnchorPoint>(duration, delta);
}

void MoveByAnchorPoint::start(Node* target)
{
    IntervalAction::start(target);
    startAnchor_ = previousAnchor_ = target->getAnchorPoint();
}

void MoveByAnchorPoint::update(float progress)
{
    Node& node = *getTarget();
    // Shifts the start by whatever others did since the last update: if this action left x at 0.4
    // and it is now 0.5, the start moves by 0.1.
    startAnchor_ += node.getAnchorPoint() - previousAnchor_;
    previousAnchor_ = startAnchor_ + delta_ * progress;
    node.setAnchorPoint(previousAnchor_);
}

MoveToAnchorPoint* MoveToAnchorPoint::create(float duration, Point endAnchor)
{
    return make<MoveToAnchorPoint>(duration, endAnchor);
}

void MoveToAnchorPoint::start(Node* target)
{
    MoveByAnchorPoint::start(target);
    setDelta(endAnchor_ - target->getAnchorPoint());
}

} // namespace kart
