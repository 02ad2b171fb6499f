/*
 * Runs a block that cars can ride on, and builds the edges around its foot and its top. reset()
 * binds it to a map object, start() begins its cycle once, and update() keeps the edges in step
 * with it. A block that waits for its cycle takes itself off the scheduler, and wake() puts it
 * back.
 */
#include "courses/common/riding_block.h"

#include "courses/common/race_schedule.h"
#include "race/world/course_map.h"
#include "race/world/map_objects.h"
#include "race/world/segment_builder.h"
#include "race/world/tile_object.h"
#include "save/player_status.h"
#include "toolkit/p_scale_util.h"

using namespace engine;

namespace kart {
namespace {

constexpr float lanesDeep = 2;

unsigned stepsHigh(RidingBlock::Shape shape)
{
    return shape == RidingBlock::Shape::Pillar ? 2 : 1;
}

} // namespace

// Near corners lie lower and further right than the far ones.
struct RidingBlock::Corners {
    Point nearLeft;
    Point farLeft;
    Point nearRight;
    Point farRight;
};

void RidingBlock::reset(const TileObject& object)
{
    map_ = object.map;
    group_ = object.group;
    property_ = object.object;
    origin_ = object.position;
    isActionStarted_ = false;
    stopAllActions();
    // Settings are looked up in the object and its group, so both must be set by now.
    trigger_ = readTrigger();
    setup();
    wake();
}

void RidingBlock::start()
{
    if (isActionStarted_ || trigger_.isNoAction)
        return;
    isActionStarted_ = true;
    runCycle();
    wake();
}

void RidingBlock::wake()
{
    // Off the stage this does nothing; onEnter schedules the block instead.
    if (isRunning())
        scheduleUpdate();
}

void RidingBlock::onEnter()
{
    Sprite::onEnter();
    scheduleWithRace(*this);
}

void RidingBlock::update(float /*dt*/)
{
    // Before the race it returns while still scheduled, so it goes on checking each frame.
    if (!map_ || !PlayerStatus::getInstance()->isRacing)
        return;
    if (trigger_.type == Type::Framein && map_->isOnScreen())
        start();
    // Runs before the block may go to sleep, so the edges are updated at least once.
    updateSegmentInfo();
    // Until its cycle starts, its picture and its edges stay as they are.
    if (!isActionStarted_)
        unscheduleUpdate();
}

const std::string& RidingBlock::getGroupName() const
{
    return group_->name;
}

const Value& RidingBlock::lookUp(std::string_view key) const
{
    // The object's own value wins over its group's. If both lack the key, the group's null value
    // is returned.
    const Value& own = property_->get(key);
    return own.isNull() ? group_->get(key) : own;
}

std::optional<float> RidingBlock::lookUpSeconds(std::string_view key) const
{
    constexpr float notGiven = -1;
    for (const Dictionary* properties : {&property_->properties, &group_->properties}) {
        // A written -1 counts as not given, so the search goes on to the group.
        if (const float seconds = floatOr(properties->get(key), notGiven); seconds != notGiven)
            return seconds;
    }
    return std::nullopt;
}

RidingBlock::Outline RidingBlock::createOutline(Shape shape)
{
    return {createEdges(shape, SegmentType::Collision), createEdges(shape, SegmentType::Fall)};
}

SegmentInfo* RidingBlock::createBackWall(Shape shape) const
{
    const Corners top = cornersOf(shape, stepsHigh(shape));
    // Runs along the far edge of the top like the outline's own, but with the opposite flip.
    return createEdge(top.farLeft, top.farRight, SegmentType::Collision, true);
}

void RidingBlock::setEdgesEnabled(bool isEnabled)
{
    for (SegmentInfo* edge : segmentInfoArray_)
        edge->isEnable = isEnabled;
}

RidingBlock::Corners RidingBlock::cornersOf(Shape shape, unsigned steps) const
{
    const Size tile = map_->getTileSize();
    // For a pillar's top at origin (0, 0) with tiles 64 by 32, the foot is (0, 64), the near left
    // corner (128, 64) and the far left (0, 128). The right corners lie 64 further along, or 128
    // for a platform.
    const Point foot = origin_ + Point{0, static_cast<float>(steps) * tile.height};
    const Point nearLeft = foot + Point{lanesDeep * tile.width, 0};
    const Point farLeft = foot + Point{0, lanesDeep * tile.height};
    const Point along{shape == Shape::Pillar ? tile.width : 2 * tile.width, 0};
    return {nearLeft, farLeft, nearLeft + along, farLeft + along};
}

SegmentList RidingBlock::createEdges(Shape shape, SegmentType kind)
{
    const bool isTop = kind == SegmentType::Fall;
    const Corners corners = cornersOf(shape, isTop ? stepsHigh(shape) : 0);
    // Two chains lead from the far left corner to the near right one, and the flip tells their
    // sides apart.
    SegmentList edges{
        createEdge(corners.farLeft, corners.nearLeft, kind, true),
        createEdge(corners.nearLeft, corners.nearRight, kind, true),
        createEdge(corners.farLeft, corners.farRight, kind, false),
        createEdge(corners.farRight, corners.nearRight, kind, false),
    };
    for (SegmentInfo* edge : edges) {
        // Any jump at all is high enough to land on a platform.
        if (shape == Shape::Pillar)
            edge->height = stepsHigh(shape);
        else if (isTop)
            edge->floatHeigth = ys(1);
        adopt(edge);
    }
    return edges;
}

SegmentInfo* RidingBlock::createEdge(Point from, Point to, SegmentType kind, bool isFlip) const
{
    SegmentInfo* edge = createSegmentInfo(*RaceWorld::getInstance(), from, to, group_, nullptr, map_);
    edge->segmentType = kind;
    edge->isFlip = isFlip;
    return edge;
}

} // namespace kart
