/*
 * Runs a wall's endless cycle of resting, growing, standing and shrinking, and derives the place
 * of its edges from the picture on show. The repeating action sets phase_ before each animation.
 * updateSegmentInfo then looks the current picture up in that phase's animation, turns its place
 * there into a grown share, and moves or disables the edges to match. No timing is shared between
 * the two sides, only the phase and the picture.
 */
#include "courses/dungeon/dungeon_wall.h"

#include "engine/actions/actions.h"
#include "engine/render/animate.h"
#include "race/world/map_objects.h"
#include "toolkit/p_scale_util.h"

#include <algorithm>

using namespace engine;

namespace kart {
namespace {

using ActionType = DungeonWall::ActionType;

constexpr float cellSide = 128;
/// However many frames an animation has, each lasts this share of its stated duration.
constexpr float shareOfAFrame = 0.25F;
// Shared by runCycle and setup, so that a reset can cancel a delayed start.
constexpr std::string_view initialDelayTimer = "initialDelay";

struct Cell {
    int column;
    int row;
};

struct Frames {
    Cell resting;
    std::vector<Cell> grow;
    std::vector<Cell> shrink;
};

// Indexed by the value of ActionType, so the rows must keep the order of its enumerators. Each
// shrink list ends on the resting cell, which brings the share back to 0.
const Frames& framesOf(ActionType type)
{
    static const Frames byActionType[] = {
        {{0, 0}, {{1, 0}, {2, 0}, {3, 0}, {0, 1}}, {{3, 0}, {2, 0}, {1, 0}, {0, 0}}},
        {{4, 0}, {{5, 0}, {6, 0}, {7, 0}, {0, 1}}, {{7, 0}, {6, 0}, {5, 0}, {4, 0}}},
        {{4, 0}, {{5, 0}, {6, 0}}, {{6, 0}, {5, 0}, {4, 0}}},
        {{1, 1}, {{2, 1}, {3, 1}, {4, 1}, {5, 1}}, {{4, 1}, {3, 1}, {2, 1}, {1, 1}}},
    };
    return byActionType[static_cast<std::size_t>(type)];
}

ActionType actionTypeOf(std::string_view groupName)
{
    constexpr std::pair<std::string_view, ActionType> slidingGroups[] = {
        {"object_wall2", ActionType::Slide},
        {"object_wall2_2", ActionType::SlideHalfWay},
        {"object_wall3", ActionType::SlidePlatform},
    };
    for (const auto& [name, type] : slidingGroups) {
        if (groupName == name)
            return type;
    }
    return ActionType::Rise;
}

Rect rectOf(Cell cell)
{
    const Size size{xs(cellSide), ys(cellSide)};
    return {{static_cast<float>(cell.column) * size.width, static_cast<float>(cell.row) * size.height}, size};
}

Animation* createAnimation(Texture* texture, const std::vector<Cell>& cells, float duration)
{
    std::vector<Rect> rects(cells.size());
    std::ranges::transform(cells, rects.begin(), rectOf);
    // Four frames fill the stated duration exactly: 0.5 seconds gives 0.125 each. The two growing
    // frames of SlideHalfWay take only half of it.
    return Animation::createFromRects(texture, rects, duration * shareOfAFrame);
}

} // namespace

// The header merely declares Animation, so these are defined here, where the references to it can
// be released.
DungeonWall::DungeonWall() = default;
DungeonWall::~DungeonWall() = default;

RidingBlock::Trigger DungeonWall::readTrigger() const
{
    const Value& own = getProperty().get("noAction");
    // The object's own noAction is compared as text, so only "true" sets it, while the group's is
    // read as a bool. Any ttype but "rideon" means Framein.
    return {lookUp("ttype").asString() == "rideon" ? Type::Rideon : Type::Framein,
            own.isNull() ? lookUp("noAction").asBool() : own.asString() == "true"};
}

void DungeonWall::setup()
{
    // A start left over from the last race would run a second cycle beside the next one.
    unschedule(initialDelayTimer);
    actionType_ = actionTypeOf(getGroupName());
    // A wall without action keeps the picture its map gave it.
    if (!getIsNoAction())
        setTextureRect(rectOf(framesOf(actionType_).resting));
    // Without animations findGrownShare answers nothing, whatever phase the last race ended in, so
    // the edges are left alone until the next cycle.
    growAnimation_ = nullptr;
    shrinkAnimation_ = nullptr;
}

void DungeonWall::runCycle()
{
    if (const std::optional<float> delay = lookUpSeconds("initialDelay"))
        scheduleOnce(
            initialDelayTimer, [this](float) { _runShrinkAction(); }, *delay);
    else
        _runShrinkAction();
}

// Runs the whole cycle, not just the shrinking, and starts with the rest. With the default times a
// wall of four frames takes 1.5 + 0.5 + 1.5 + 0.5 = 4 seconds a round.
void DungeonWall::_runShrinkAction()
{
    const float growDuration = lookUpSeconds("grow").value_or(0.5F);
    const float shrinkDuration = lookUpSeconds("shrink").value_or(0.5F);
    const float delay1Duration = lookUpSeconds("delay1").value_or(1.5F);
    const float delay2Duration = lookUpSeconds("delay2").value_or(1.5F);

    const Frames& frames = framesOf(actionType_);
    growAnimation_ = createAnimation(getTexture(), frames.grow, growDuration);
    shrinkAnimation_ = createAnimation(getTexture(), frames.shrink, shrinkDuration);

    // The phase has to change before its animation starts, because it decides which list of frames
    // the picture is looked up in.
    const auto begin = [this](Phase phase) { return CallFunc::create([this, phase] { phase_ = phase; }); };
    runAction(RepeatForever::create(Sequence::create({
        CallFunc::create([this] { delay1(); }),
        DelayTime::create(delay1Duration),
        begin(Phase::Growing),
        Animate::create(growAnimation_),
        begin(Phase::Delaying),
        DelayTime::create(delay2Duration),
        begin(Phase::Shrinking),
        Animate::create(shrinkAnimation_),
    })));
}

void DungeonWall::delay1()
{
    phase_ = Phase::Delaying;
    if (isNoWall_)
        setTextureRect({});
}

void DungeonWall::updateSegmentInfo()
{
    // Stores the new picture and compares the old one with it in one go, so the edges are touched
    // only when the picture changes.
    if (std::exchange(lastTextureRect_, getTextureRect()) == getTextureRect())
        return;
    const std::optional<float> share = findGrownShare();
    if (!share)
        return;

    // At 0 the edges are switched off and stay where they are, and the next growing frame switches
    // them on again.
    setEdgesEnabled(*share > 0);
    if (*share == 0)
        return;
    if (actionType_ == ActionType::Rise)
        raiseTop(*share);
    else
        slideEdges(actionType_ == ActionType::SlideHalfWay ? *share / 2 : *share);
}

std::optional<float> DungeonWall::findGrownShare() const
{
    const Animation* animation = phase_ == Phase::Growing ? growAnimation_ : shrinkAnimation_;
    if (phase_ == Phase::Delaying || !animation)
        return std::nullopt;

    const auto& frames = animation->getFrames();
    const auto shown = std::ranges::find_if(
        frames, [this](const SpriteFrame* frame) { return frame->getRect() == getTextureRect(); });
    // A picture left over from the phase before may not be in this list, and then the edges wait
    // for the next frame.
    if (shown == frames.end())
        return std::nullopt;
    // For a rising wall, cell {3, 0} is third of four when growing, 0.75, and first of four when
    // shrinking, 1 - 0.25 = 0.75, so one picture gives one share both ways.
    const float played = static_cast<float>(shown - frames.begin() + 1) / static_cast<float>(frames.size());
    return phase_ == Phase::Growing ? played : 1 - played;
}

} // namespace kart
