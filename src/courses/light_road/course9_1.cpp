/*
 * Runs a space course with iron balls that follow the camera's target. As maps are created, their
 * "stopIron" property is noted by map index. After each update the target's current maps are
 * looked up there, and if one is marked, the balls that have been in the frame are told to stop.
 * The course is also the balls' crash delegate and shakes the screen when one reports a crash.
 */
#include "courses/light_road/course9_1.h"

#include "courses/common/car_kinds.h"
#include "courses/common/obstacle_builder.h"
#include "race/obstacles/iron_ball2.h"
#include "race/world/course_map.h"
#include "race/world/map_objects.h"
#include "toolkit/actions/shake.h"
#include "toolkit/lists.h"

#include <algorithm>

using namespace engine;

namespace kart {
namespace {

constexpr std::string_view ironGroup = "iron";
/// How far the ball's middle is above the ground that it rests on.
constexpr float ballLift = 75;

constexpr float shakeSeconds = 0.25F;
constexpr float shakeStrength = 1.5F;

} // namespace

void Course9_1::update(float dt)
{
    // Comes first so that the rule sees the maps and frame flags of this update.
    GameScene::update(dt);
    applyStopRule();
}

// A ball that has been near the screen is never left out of the frame again, so those in the frame are
// all the balls that can have been seen.
void Course9_1::applyStopRule()
{
    if (!isCameraTargetOnStopMap())
        return;
    for (CarNode* car : getCarsInFrame()) {
        // The flag is only ever set here, so a ball stays called off after the target has left the
        // marked map.
        if (auto* ball = dynamic_cast<IronBall2*>(car); ball && ball->isFrameinOnce)
            ball->isStopIron = true;
    }
}

bool Course9_1::isCameraTargetOnStopMap() const
{
    const auto stopsIron = [this](const CourseMap* map) {
        // The index is checked first, since the list reaches only as far as the highest map noted
        // so far.
        return map->getIndex() < isStopMap_.size() && isStopMap_[map->getIndex()];
    };
    // One marked map is enough when the target stands across two. Without a target the answer is
    // false.
    return getCameraTarget() && std::ranges::any_of(getCameraTarget()->currentMapAry, stopsIron);
}

MapNames Course9_1::getMapAry() const
{
    return {"9_1_start.tmx", "9_1_2.tmx",    "9_1_3.tmx",  "9_1_4.tmx",  "9_1_5.tmx",
            "9_1_6.tmx",     "9_1_7.tmx",    "9_1_8.tmx",  "9_1_9.tmx",  "9_1_9.tmx",
            "9_1_9.tmx",     "9_1_9.tmx",    "9_1_10.tmx", "9_1_11.tmx", "9_1_11.tmx",
            "9_1_12.tmx",    "9_1_11_2.tmx", "9_1_13.tmx", "9_1_14.tmx", "9_1_13.tmx",
            "9_1_15.tmx",    "9_1_16.tmx",   "9_1_17.tmx", "9_1_18.tmx", "9_1_goal.tmx"};
}

void Course9_1::postCreateAMap(CourseMap* map, std::size_t count)
{
    SpaceCourse::postCreateAMap(map, count);
    // Grown to fit the index, with any gap filled with false, so maps need not arrive in order.
    if (isStopMap_.size() <= map->getIndex())
        isStopMap_.resize(map->getIndex() + 1);
    isStopMap_[map->getIndex()] = map->getProperties().get("stopIron").asBool();
}

bool Course9_1::isCreateObstacle(const ObjectGroup* group, const MapObject* /*object*/) const
{
    return nameContains(group->name, ironGroup);
}

bool Course9_1::createAnObstacleByObjectGroup(const TileObject& object, SpriteBatch* batch)
{
    // isCreateObstacle lets through any name containing "iron", but a ball is built for the exact
    // name alone. The rest are reported as handled with nothing made.
    if (object.group->name != ironGroup)
        return true;

    // Pictures lie side by side, 234 wide, so the third starts at 2 * 234 = 468.
    const Rect thirdTile{2 * xs(234), 0, xs(234), ys(235)};
    auto* ball = ObstacleBuilder{*this, object, batch}.build<IronBall2>(ironGroup, thirdTile);
    ball->isAutoDrive = true;
    ball->adjustValForYPosition = ys(ballLift);
    ball->crashDelegate = this;
    ball->setProperty(object.object->properties);
    ball->playerNode = getCameraTarget();
    addObstacle(ball);
    ball->createChains();
    return true;
}

bool Course9_1::isThroughCollisionCars(const CarNode* first, const CarNode* second) const
{
    if (isA<IronBall>(first) && isA<IronBall>(second))
        return true;
    // The pair can come in either order, so the IronBall2, if there is one, is moved to the front.
    // With none, the cast below gives null and the cars collide.
    if (!isA<IronBall2>(first))
        std::swap(first, second);
    const auto* ball = dynamic_cast<const IronBall2*>(first);
    // A ball that has not started lets everything through. A started one does so only while both
    // it and the other car are out of the frame.
    return ball && (!ball->getIsStart() || (!ball->isFramein && !second->isFramein));
}

void Course9_1::IronBallCrashDelegate_onCrash(IronBall* /*ball*/)
{
    // The last strength is twice the one before it, 3 against 1.5 before scaling.
    getShackableNode()->runAction(
        Shake::createWithDuration(shakeSeconds, xs(shakeStrength), 2 * xs(shakeStrength)));
}

} // namespace kart
