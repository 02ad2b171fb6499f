/*
 * Declares two anchor point actions that share one update. The relative one knows its distance
 * from the beginning, while the absolute one works it out in `start` and hands it down through
 * `setDelta`.
 */
#pragma once

#include "engine/actions/action.h"
#include "engine/core/geometry.h"

namespace kart {

/// Moves a node's anchor point by a distance. Whatever else moves it meanwhile adds to that.
class MoveByAnchorPoint : public engine::ActionOf<MoveByAnchorPoint, engine::IntervalAction> {
public:
    static MoveByAnchorPoint* create(float duration, engine::Point delta);
    MoveByAnchorPoint(float duration, engine::Point delta) : ActionOf(duration), delta_(delta) {}
    MoveByAnchorPoint* reverse() const { return create(getDuration(), -delta_); }

    void start(engine::Node* target) override;
    void update(float progress) override;

protected:
    void setDelta(engine::Point delta) { delta_ = delta; }

private:
    engine::Point delta_;
    engine::Point startAnchor_;
    // The anchor as this action last left it; a difference at the next update is somebody else's
    // move.
    engine::Point previousAnchor_;
};

class MoveToAnchorPoint : public engine::ActionOf<MoveToAnchorPoint, MoveByAnchorPoint> {
public:
    static MoveToAnchorPoint* create(float duration, engine::Point endAnchor);
    // The base gets a zero distance for now, because the real one depends on where the target's
    // anchor is at the start.
    MoveToAnchorPoint(float duration, engine::Point endAnchor)
        : ActionOf(duration, engine::Point{}), endAnchor_(endAnchor)
    {
    }

    void start(engine::Node* target) override;

private:
    engine::Point endAnchor_;
};

} // namespace kart
