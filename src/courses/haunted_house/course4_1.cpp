/*
 * Puts a backdrop, fog, fading blocks, ghosts and stairs on top of what RidingBlockCourse does.
 * While the maps load, stepTable_ claims the segments of the step groups and stairs_ sorts them
 * into steps. During the race stepTable_ adds them to the collision queries, and a hit goes on to
 * stairs_, which raises or lowers the kart's shadow. The backdrop and fog are made before the
 * maps, fitted as the maps become known, and the fog is lifted above the scene once the cars are
 * set up.
 */
#include "courses/haunted_house/course4_1.h"

#include "courses/common/obstacle_builder.h"
#include "courses/haunted_house/transpalent.h"
#include "engine/actions/actions.h"
#include "engine/render/shader_cache.h"
#include "race/obstacles/ghost.h"
#include "race/passes/car_on_map.h"
#include "race/world/course_map.h"
#include "race/world/map_chain.h"
#include "race/world/map_objects.h"

using namespace engine;

namespace kart {
namespace {

constexpr std::string_view fadingBlockTag = "transpalent";

constexpr float fogDepth = 20;
constexpr int fogZOrder = 999;
constexpr float fogBreathSeconds = 10;
constexpr float fogSwollenScale = 1.1F;

} // namespace

void Course4_1::onExit()
{
    // The steps are keyed by the addresses of map objects and hold pointers to segments, so they
    // are dropped before the base class leaves the scene.
    stepTable_.clear();
    stairs_ = {};
    RidingBlockCourse::onExit();
    fogSprite_ = nullptr;
}

void Course4_1::update(float dt)
{
    // The cars must have moved first, because forgetStepsLeftBehind tests where each shadow is
    // now.
    GameScene::update(dt);
    // One that is left out has stayed where it was, on the same steps.
    for (const CarNode* car : getCarsInFrame())
        stairs_.forgetStepsLeftBehind(car);
}

MapNames Course4_1::getMapAry() const
{
    return {"4_1_start.tmx", "4_1_2.tmx",  "4_1_3.tmx",  "4_1_4.tmx",   "4_1_5.tmx",  "4_1_6.tmx",
            "4_1_7.tmx",     "4_1_8.tmx",  "4_1_9.tmx",  "4_1_10.tmx",  "4_1_11.tmx", "4_1_12.tmx",
            "4_1_13.tmx",    "4_1_14.tmx", "4_1_15.tmx", "4_1_goal.tmx"};
}

void Course4_1::preSetupMaps(const MapNames& /*names*/)
{
    Node& course = *getScalableNode();
    backgroundSprite_ = BackgroundSprite::addTo(course, "bg_haunted_house.png", TextureWrap::ClampToEdge);
    fogSprite_ = BackgroundSprite::addTo(course, "fog.png", TextureWrap::Repeat, fogDepth);
    fogSprite_->setShaderProgram(ShaderCache::get().alphaTest());
}

void Course4_1::postCreateAMap(CourseMap* map, std::size_t count)
{
    const float height = backgroundSprite_->getPictureSize().height;
    backgroundSprite_->fitToChain(*map, count, {-2 * height, 3 * height});
}

void Course4_1::postSetupMaps(const MapNames& /*names*/)
{
    fogSprite_->cover(getMapChain().getMapBoundsRect());
}

void Course4_1::postSetupCars(const Cars& /*cars*/)
{
    // The fog loses its parent here and gets it back on the next line. In between, fogSprite_ is
    // the reference that keeps it alive.
    fogSprite_->removeFromParent();
    getScalableNode()->addChild(fogSprite_, fogZOrder);
    // Setup can find the fog part-way through a breath, so the swelling starts again from full
    // size. One breath takes 10 seconds out to 1.1 and 10 seconds back.
    fogSprite_->setScale(1);
    fogSprite_->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(fogBreathSeconds, fogSwollenScale), ScaleTo::create(fogBreathSeconds, 1.0F)})));
}

Sprite* Course4_1::createObjectInstanceForObjectGroup(ObjectGroup* group)
{
    return nameContains(group->name, fadingBlockTag) ? make<Transpalent>() : nullptr;
}

void Course4_1::postCreateAnObjectByObjectGroup(const TileObject& object, Sprite* sprite)
{
    auto* block = dynamic_cast<Transpalent*>(sprite);
    // createObjectInstanceForObjectGroup went by the group's name. The tileset's name must carry
    // the tag too before the block is set up.
    if (block && nameContains(object.tileset->name, fadingBlockTag))
        setupBlock(block, object);
}

bool Course4_1::isCreateObstacle(const ObjectGroup* group, const MapObject* /*object*/) const
{
    // An exact match, unlike the tag test for the blocks: a group called "ghost2" makes no ghosts.
    return group->name == "ghost";
}

bool Course4_1::createAnObstacleByObjectGroup(const TileObject& object, SpriteBatch* batch)
{
    auto* ghost = ObstacleBuilder{*this, object, batch}.build<Ghost>(object.group->name);
    ghost->playerNode = getCameraTarget();
    ghost->isAutoDrive = true;
    addObstacle(ghost);
    return true;
}

SegmentTable* Course4_1::getParentDicForGroupName(std::string_view groupName)
{
    return stepTable_.tableFor(groupName);
}

bool Course4_1::onSettingSegmentType(std::string_view groupName, SegmentInfo* segment)
{
    // stairs_ learns of just the segments that the table has claimed, so the two agree on what a
    // step line is.
    if (!stepTable_.claim(groupName, segment))
        return false;
    stairs_.addLine(segment);
    return true;
}

void Course4_1::preSetupCars()
{
    RidingBlockCourse::preSetupCars();
    // The steps belong to the maps and stay. The cars' lists must go, or a car's first step would
    // be compared with one from before.
    stairs_.forgetCars();
}

void Course4_1::onCollectCollideSegments(const SegmentQuery& query, FoundSegments& found)
{
    RidingBlockCourse::onCollectCollideSegments(query, found);
    stepTable_.collect(query, found);
}

bool Course4_1::onCollideWithAnySegment(const CarOnMap& visit, SegmentInfo* segment, FoundSegments& handled)
{
    // A segment that the table does not take is no step line, and false reports it as not dealt
    // with here.
    if (!stepTable_.take(segment, handled))
        return false;
    stairs_.collideWithStepLine(visit.car, segment);
    return true;
}

} // namespace kart
