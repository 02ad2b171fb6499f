/*
 * Files the edges of riding blocks in one table for walls and one for falling, answers the race's
 * collision queries from them, and remembers for each car which blocks hold it up. setupBlock
 * fills the tables. When a car lands on a block's edge, onTheBlock opens the car's list, and the
 * two height checks then top it up from the segments the car touches and prune it. A car falls
 * once no block is left in its list.
 */
#include "courses/common/riding_block_course.h"

#include "courses/common/riding_block.h"
#include "race/passes/car_on_map.h"
#include "race/passes/segment_gathering.h"
#include "race/world/course_map.h"
#include "race/world/tile_object.h"
#include "toolkit/lists.h"

namespace kart {

void RidingBlockCourse::onExit()
{
    // The tables hold bare pointers to blocks and edges, so they are emptied before the base class
    // leaves the scene.
    blockWallTable_.clear();
    blockFallTable_.clear();
    blockBySegmentTable_.clear();
    carBlockTable_.clear();
    blocksByMap_.clear();
    GameScene::onExit();
}

void RidingBlockCourse::setupBlock(RidingBlock* block, const TileObject& object)
{
    block->reset(object);
    addOnce(blocksByMap_[object.map], block);
    // Edges outlive a reset, so a block that has some was filed in an earlier race, and going on
    // would file them twice.
    if (!block->getSegmentInfoArray().empty())
        return;

    for (RidingBlock::Outline& outline : block->createOutlines()) {
        blockWallTable_.file(object.map, std::move(outline.walls));
        blockFallTable_.file(object.map, std::move(outline.fallEdges));
    }
    // Reads the block's own list, since createOutlines has filled it and the outlines were moved
    // away above.
    for (const SegmentInfo* edge : block->getSegmentInfoArray())
        blockBySegmentTable_.emplace(edge, block);
}

void RidingBlockCourse::preSetupCars()
{
    carBlockTable_.clear();
}

void RidingBlockCourse::onCollectCollideSegments(const SegmentQuery& query, FoundSegments& found)
{
    collectCollideSegments(query, blockWallTable_, found);
}

void RidingBlockCourse::onCollectCollideSegmentsForFall(const SegmentQuery& query, FoundSegments& found)
{
    collectCollideSegments(query, blockFallTable_, found);
}

void RidingBlockCourse::onTheBlock(SegmentInfo* edge, CarNode* car)
{
    RidingBlock* block = ownerOf(edge);
    if (!block)
        return;
    Blocks& blocks = carBlockTable_.findOrAdd(car);
    addOnce(blocks, block);
    // A car may touch several blocks of one map at once, and each of them can hold it up.
    addTouchedBlocks(car, edge->map, blocks);
    startRiddenBlocks(car, blocks);
}

bool RidingBlockCourse::isFallFromBlockByUpdateHeight(const CarOnMap& visit, int /*height*/)
{
    Blocks* blocks = findBlocksUnder(visit);
    return !blocks || !keepCarryingBlocks(visit.car, *blocks);
}

bool RidingBlockCourse::isFallFromMapByUpdateHeight(const CarOnMap& visit, int /*height*/)
{
    Blocks* blocks = findBlocksUnder(visit);
    if (!blocks)
        return true;
    // Starting comes before the pruning, so a Rideon block starts even if this same call finds
    // that the player no longer touches its top.
    startRiddenBlocks(visit.car, *blocks);
    if (keepCarryingBlocks(visit.car, *blocks))
        return false;
    visit.car->fallFromBlock(visit.car->blockHeight, nullptr);
    return true;
}

void RidingBlockCourse::onMapVisiblityChanged(CourseMap* map)
{
    GameScene::onMapVisiblityChanged(map);
    const auto blocks = blocksByMap_.find(map);
    if (!map->isOnScreen() || blocks == blocksByMap_.end())
        return;
    for (RidingBlock* block : blocks->second)
        block->wake();
}

RidingBlock* RidingBlockCourse::ownerOf(const SegmentInfo* segment) const
{
    const auto found = blockBySegmentTable_.find(segment);
    return found != blockBySegmentTable_.end() ? found->second : nullptr;
}

void RidingBlockCourse::addTouchedBlocks(const CarNode* car, const CourseMap* map, Blocks& blocks) const
{
    for (const SegmentInfo* segment : car->collideSegments) {
        if (RidingBlock* block = ownerOf(segment); block && block->getMap() == map)
            addOnce(blocks, block);
    }
}

RidingBlockCourse::Blocks* RidingBlockCourse::findBlocksUnder(const CarOnMap& visit)
{
    const CarNode* car = visit.car;
    if (car->blockHeight == 0)
        return nullptr;
    // Unless any raised car is carried, only a car that onTheBlock has seen owns a list. That list
    // stays when it runs empty, so it can fill again here.
    Blocks* blocks = carriesAnyRaisedCar() ? &carBlockTable_.findOrAdd(car) : carBlockTable_.find(car);
    if (!blocks)
        return nullptr;
    addTouchedBlocks(car, visit.map, *blocks);
    return blocks->empty() ? nullptr : blocks;
}

void RidingBlockCourse::startRiddenBlocks(const CarNode* car, const Blocks& blocks) const
{
    if (!isPlayer(car))
        return;
    for (RidingBlock* block : blocks) {
        if (block->getType() == RidingBlock::Type::Rideon)
            block->start();
    }
}

bool RidingBlockCourse::keepCarryingBlocks(const CarNode* car, Blocks& blocks) const
{
    // Only a Fall edge counts as standing on a block. With A and B listed, and the car touching a
    // Fall edge of A but just a wall of B, B is dropped and the answer is true.
    std::erase_if(blocks, [&](const RidingBlock* block) {
        return std::ranges::none_of(car->collideSegments, [&](const SegmentInfo* segment) {
            return segment->segmentType == SegmentType::Fall && ownerOf(segment) == block;
        });
    });
    return !blocks.empty();
}

} // namespace kart
