#pragma once

#include "courses/common/riding_block.h"

namespace engine {
class Animation;
}

namespace kart {

/// A wall that rests, grows, stands and shrinks, for ever. Its edges follow its picture frame by frame.
///
/// The edges are built at full size and first move when it grows, so until then a resting wall is solid.
class DungeonWall : public RidingBlock {
public:
    /// How it grows. The exact name of its group decides.
    enum class ActionType {
        Rise,          ///< a pillar, out of the floor
        Slide,         ///< a pillar, from its far side toward the viewer
        SlideHalfWay,  ///< the same, by one lane
        SlidePlatform, ///< a platform, from its far side
    };

    DungeonWall();
    ~DungeonWall() override;

    std::vector<Outline> createOutlines() override;

private:
    enum class Phase { Delaying, Growing, Shrinking };

    struct Line {
        engine::Point start;
        engine::Point end;
    };

    // dungeon_wall.cpp: the cycle
    Trigger readTrigger() const override;
    void setup() override;
    void runCycle() override;
    void _runShrinkAction();
    void delay1();
    void updateSegmentInfo() override;
    /// From 0 to 1. Nothing when the picture is no frame of the animation that runs.
    std::optional<float> findGrownShare() const;

    // dungeon_wall_edges.cpp: the edges, and how they follow the picture
    Outline createPillar();
    Outline createPlatform();
    SegmentInfo* createTallBackWall(Shape shape) const;
    void slideEdges(float share);
    void raiseTop(float share);

    ActionType actionType_ = ActionType::Rise;
    Phase phase_ = Phase::Delaying;
    /// It has no back wall, and shows nothing while it rests.
    bool isNoWall_ = false;
    engine::Ref<engine::Animation> growAnimation_;
    engine::Ref<engine::Animation> shrinkAnimation_;
    engine::Rect lastTextureRect_;
    /// Where each of its edges was built.
    std::vector<Line> segmentCopies_;
};

} // namespace kart
