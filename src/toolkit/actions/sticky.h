#pragma once

#include "engine/actions/action.h"
#include "engine/scene/node.h"

namespace kart {

/// Keeps the node that runs it at a fixed offset from another node, which may have another parent.
/// It keeps that node alive, and ends when either of the two leaves the stage.
class StickyWithSpace : public engine::ActionOf<StickyWithSpace, engine::Action> {
public:
    /// `space` is measured in the space of the sticky target's parent.
    static StickyWithSpace* create(engine::Node* stickyTarget, engine::Point space);
    StickyWithSpace(engine::Node* stickyTarget, engine::Point space)
        : stickyTarget_(stickyTarget), space_(space)
    {
    }

    engine::Node* getStickyTargetNode() const { return stickyTarget_; }
    engine::Point getSpace() const { return space_; }
    void setSpace(engine::Point space) { space_ = space; }

    void step(float dt) override;
    bool isDone() const override;

private:
    engine::Ref<engine::Node> stickyTarget_;
    engine::Point space_;
};

/// Sticks to a spot of the other node's bounding box, however that node is scaled or anchored.
class StickyInRect : public engine::ActionOf<StickyInRect, StickyWithSpace> {
public:
    /// (0, 0) is the lower left corner of the box and (1, 1) the upper right.
    static StickyInRect* create(engine::Node* stickyTarget, engine::Point anchorPointInTargetRect);
    StickyInRect(engine::Node* stickyTarget, engine::Point anchorPointInTargetRect);

    engine::Point getAnchorPointInTargetRect() const { return anchorPointInTargetRect_; }
    void setAnchorPointInTargetRect(engine::Point anchor) { anchorPointInTargetRect_ = anchor; }

    void step(float dt) override;

private:
    /// From the lower left corner of the sticky target's box to the spot that `anchor` names.
    engine::Point offsetInBox(engine::Point anchor) const;

    engine::Point anchorPointInTargetRect_;
};

} // namespace kart
