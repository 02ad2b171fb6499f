/*
 * Turns map objects into rocks for the race and plays the short burst of a rock that breaks.
 * addRock chooses the kind by the object's group, and each builder gives the rock its delegate and
 * map before handing it to the world. showRockBreakUp works apart from that: it needs only a
 * rock's name and body, and puts a sprite of its own into the world's batch.
 */
#include "courses/common/rock_builder.h"

#include "engine/actions/actions.h"
#include "engine/render/animate.h"
#include "engine/render/animation_cache.h"
#include "engine/render/sprite_batch.h"
#include "engine/tilemap/object_group.h"
#include "race/karts/chance.h"
#include "race/karts/placement.h"
#include "race/obstacles/rock2.h"
#include "race/race_world.h"
#include "race/world/course_map.h"
#include "race/world/tile_helpers.h"

using namespace engine;

namespace kart {
namespace {

// Serves both as the group's name in addRock and as the rock's name in showRockBreakUp, so the two
// must stay in step.
constexpr std::string_view standingRockName = "rock1";
constexpr std::string_view fallingRockName = "rock2";

// The key under which the animation is cached, and the two frames it is made of.
struct BreakUp {
    std::string_view animation;
    std::string_view firstFrame;
    std::string_view lastFrame;
};

// The frames' names are crossed over: the "falling" ones show the standing rock.
constexpr BreakUp standingBreakUp{"rock_animation2", "falling_rock_1.png", "falling_rock_2.png"};
constexpr BreakUp fallingBreakUp{"rock_animation1", "rock_1.png", "rock_2.png"};
// Two frames at this rate make a burst of a quarter of a second.
constexpr float breakUpSecondsPerFrame = 0.125F;

void addStandingRock(const ObstacleBuilder& builder, RockCrashDelegate* delegate)
{
    const TileObject& object = builder.object;
    auto* rock = builder.build<Rock>(standingRockName);
    // Depth is taken a quarter of the tile's height above the object's position: 64 for a tile 256
    // high.
    const Point foot = object.position + Point{0, object.tileRect.size.height * 0.25F};
    rock->carShadow->setVertexZ(defaultVertexZForPoint(foot, object.map->getTileSize()));
    rock->crashDelegate = delegate;
    rock->map = object.map;
    rock->currentMapAry.push_back(object.map);
    builder.world.addObstacle(rock);
}

void addFallingRock(const ObstacleBuilder& builder, RockCrashDelegate* delegate, float fallStartDistance)
{
    auto* rock = builder.build<Rock2>(fallingRockName, {xs(220), ys(56), xs(190), ys(200)});
    rock->isAutoDrive = true;
    rock->crashDelegate = delegate;
    rock->map = builder.object.map;
    rock->playerNode = builder.world.getCameraTarget();
    rock->fallStartDistance = fallStartDistance;
    builder.world.addObstacle(rock);

    // Two heights, so that neighbours do not all land at once.
    moveBy(rock->carSprite, {0, randomBelow(2) == 0 ? ys(2800) : ys(2900)});
    // Goes with the lift above, which moves the body's sprite alone, so the rock's own node keeps
    // its place on the map.
    rock->isAir = true;
}

} // namespace

bool addRock(const ObstacleBuilder& builder, RockCrashDelegate* delegate, float fallStartDistance)
{
    // The whole name must match, so a group that merely contains "rock1" gets no rock. The
    // distance matters to the falling kind alone.
    const std::string& groupName = builder.object.group->name;
    if (groupName == standingRockName)
        addStandingRock(builder, delegate);
    else if (groupName == fallingRockName)
        addFallingRock(builder, delegate, fallStartDistance);
    else
        return false;
    return true;
}

void showRockBreakUp(RaceWorld& world, const Rock* rock)
{
    // Any name other than "rock1" gets the falling rock's frames.
    const BreakUp& breakUp = rock->getName() == standingRockName ? standingBreakUp : fallingBreakUp;
    Animation* animation = AnimationCache::get().findOrAdd(breakUp.animation, [&breakUp] {
        return Animation::createFromFrameNames({breakUp.firstFrame, breakUp.lastFrame},
                                               breakUpSecondsPerFrame);
    });
    if (!animation)
        return;

    SpriteBatch* batch = world.getObstacleAndItemsBatch();
    Sprite* rubble = Sprite::createFromFrame(animation->getFrames().front());
    // Anchor and depth are copied along with the place, so that the rubble covers the body exactly
    // and is sorted among the karts as the rock was.
    rubble->setAnchorPoint(rock->carSprite->getAnchorPoint());
    rubble->setVertexZ(rock->carSprite->getVertexZ());
    // The body and the batch have different coordinate spaces, so the position goes by way of
    // world space.
    rubble->setPosition(batch->convertToNodeSpace(worldPositionOf(rock->carSprite)));
    batch->addChild(rubble);
    // The rubble removes itself after its last frame, so nobody has to keep track of it.
    rubble->runAction(Sequence::create({Animate::create(animation), RemoveSelf::create()}));
}

} // namespace kart
