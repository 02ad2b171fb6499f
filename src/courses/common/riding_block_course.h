#pragma once

#include "courses/common/car_lists.h"
#include "race/world/segment_table.h"
#include "scene/game_scene.h"

#include <unordered_map>

namespace kart {

class RidingBlock;

/// A course with `RidingBlock`s. The height tiles know nothing of those, so it keeps their edges in tables of
/// its own and holds up the cars that stand on them.
class RidingBlockCourse : public GameScene {
public:
    void onExit() override;

    /// Forgets what each car stood on. A race reset builds the cars anew, under ids never given before, so
    /// the lists of the cars that are gone would otherwise pile up with every retry.
    void preSetupCars() override;
    void onCollectCollideSegments(const SegmentQuery& query, FoundSegments& found) override;
    void onCollectCollideSegmentsForFall(const SegmentQuery& query, FoundSegments& found) override;
    void onTheBlock(SegmentInfo* edge, CarNode* car) override;
    bool isFallFromBlockByUpdateHeight(const CarOnMap& visit, int height) override;
    bool isFallFromMapByUpdateHeight(const CarOnMap& visit, int height) override;
    /// Wakes the blocks of a map that has come onto the screen.
    void onMapVisiblityChanged(CourseMap* map) override;

protected:
    /// Whether the blocks also carry a raised car that has never climbed one of them.
    virtual bool carriesAnyRaisedCar() const = 0;

    /// Resets the block and, the first time, files its edges.
    void setupBlock(RidingBlock* block, const TileObject& object);

private:
    using Blocks = std::vector<RidingBlock*>;

    /// Null for a segment that is no block's.
    RidingBlock* ownerOf(const SegmentInfo* segment) const;
    void addTouchedBlocks(const CarNode* car, const CourseMap* map, Blocks& blocks) const;
    /// The blocks that a raised car is on or has just left; null when there are none.
    Blocks* findBlocksUnder(const CarOnMap& visit);
    void startRiddenBlocks(const CarNode* car, const Blocks& blocks) const;
    /// Forgets the blocks whose tops the car no longer touches, and answers whether any is left.
    bool keepCarryingBlocks(const CarNode* car, Blocks& blocks) const;

    SegmentTable blockWallTable_;
    SegmentTable blockFallTable_;
    std::unordered_map<const SegmentInfo*, RidingBlock*> blockBySegmentTable_;
    CarLists<RidingBlock*> carBlockTable_;
    std::unordered_map<const CourseMap*, Blocks> blocksByMap_;
};

} // namespace kart
