/*
 * Runs the railway stage: a backdrop that comes and goes, rails, trains and rocks. Objects become
 * rocks, locomotives or tenders, and a tender finds its locomotive through a table keyed by group
 * id, so the locomotive has to be built first. Rail segments are claimed while the maps load,
 * added to collision queries during the race, and make a kart on the ground tremble. For
 * collisions between cars, smashes() is the one test that both the pass-through rule and the
 * collision handler use, so the two agree on which pairs destroy a rock.
 */
#include "courses/railway/course5_1.h"

#include "courses/common/background_sprite.h"
#include "courses/common/car_kinds.h"
#include "courses/common/rock_builder.h"
#include "engine/render/texture_cache.h"
#include "race/karts/player.h"
#include "race/obstacles/rock2.h"
#include "race/obstacles/sl_normal.h"
#include "race/obstacles/sl_tender.h"
#include "race/passes/car_on_map.h"
#include "race/world/course_map.h"
#include "race/world/map_objects.h"
#include "toolkit/lists.h"

using namespace engine;

namespace kart {
namespace {

constexpr std::string_view locomotiveName = "sl";
constexpr std::string_view tenderName = "tender";
/// The trains of any other group run with the race.
constexpr std::string_view oncomingGroup = "sl1";

bool isRockOrTender(const CarNode* car)
{
    return isA<Rock>(car) || isA<SLTender>(car);
}

bool smashes(const CarNode* car, const CarNode* other)
{
    // Rock2 has to be ruled out by name because it also passes as a Rock. Only an SLNormal
    // smashes; an SLFlip does not.
    return isA<SLNormal>(car) && isA<Rock>(other) && !isA<Rock2>(other);
}

} // namespace

Course5_1::Course5_1()
{
    // Loaded in the constructor, ahead of the maps, so that this pixel format is the one already
    // in the cache when they ask.
    for (const char* file : {"sl_outbound_0.png", "sl_rail.png", "sl_tender_0.png"})
        trainTextures_.emplace_back(TextureCache::get().load(file, PixelFormat::Rgba4444));
}

void Course5_1::onExit()
{
    GameScene::onExit();
    railSegmentTable_.clear();
    locomotiveByGroupTable_.clear();
    trainTextures_.clear();
}

void Course5_1::update(float dt)
{
    GameScene::update(dt);
    // Between the two maps nothing changes, so the last choice holds. If the player touches both
    // at once, the second test wins and the background shows.
    if (isPlayerOn(bgHideMap_))
        backgroundSprite_->setVisible(false);
    if (isPlayerOn(bgShowMap_))
        backgroundSprite_->setVisible(true);
}

bool Course5_1::isPlayerOn(const CourseMap* map) const
{
    // There may be no player yet, and then no map counts.
    return getPlayer() && contains(getPlayer()->currentMapAry, map);
}

void Course5_1::retry()
{
    GameScene::retry();
    // A retry from a stretch where the background is hidden would otherwise start without it.
    backgroundSprite_->setVisible(true);
}

MapNames Course5_1::getMapAry() const
{
    return {"5_1_start.tmx", "5_1_2.tmx",    "5_1_3.tmx",    "5_1_4.tmx",   "5_1_5.tmx",    "5_1_6.tmx",
            "5_1_7.tmx",     "5_1_8.tmx",    "5_1_8_1.tmx",  "5_1_8_2.tmx", "5_1_8_2.tmx",  "5_1_8_3.tmx",
            "5_1_9.tmx",     "5_1_10.tmx",   "5_1_10_1.tmx", "5_1_11.tmx",  "5_1_10_2.tmx", "5_1_10.tmx",
            "5_1_12.tmx",    "5_1_10_3.tmx", "5_1_10.tmx",   "5_1_13.tmx",  "5_1_10_1.tmx", "5_1_10_2.tmx",
            "5_1_14.tmx",    "5_1_goal.tmx"};
}

void Course5_1::preSetupMaps(const MapNames& /*names*/)
{
    backgroundSprite_ = BackgroundSprite::addTo(*getScalableNode(), "bg_sl.png", TextureWrap::ClampToEdge);
}

void Course5_1::postCreateAMap(CourseMap* map, std::size_t count)
{
    const float height = backgroundSprite_->getPictureSize().height;
    backgroundSprite_->fitToChain(*map, count, {-2 * height - ys(100), 4 * height, ys(1300)});

    // One pointer for each is enough, as both names occur once in getMapAry. The maps between
    // them, "5_1_8_1.tmx" to "5_1_8_3.tmx", keep whichever state the player brought along.
    if (map->getFileName() == "5_1_9.tmx")
        bgHideMap_ = map;
    else if (map->getFileName() == "5_1_8.tmx")
        bgShowMap_ = map;
}

SegmentTable* Course5_1::getParentDicForGroupName(std::string_view groupName)
{
    return railSegmentTable_.tableFor(groupName);
}

bool Course5_1::onSettingSegmentType(std::string_view groupName, SegmentInfo* segment)
{
    return railSegmentTable_.claim(groupName, segment);
}

bool Course5_1::isCreateObstacle(const ObjectGroup* group, const MapObject* /*object*/) const
{
    // Tenders have no test of their own here: they are objects inside the "sl" groups.
    return nameContains(group->name, "rock") || nameContains(group->name, locomotiveName);
}

bool Course5_1::createAnObstacleByObjectGroup(const TileObject& object, SpriteBatch* batch)
{
    const ObstacleBuilder builder{*this, object, batch};
    // Rocks are tried first. What is left goes on only if its group is a train's, and true is
    // returned in either case.
    if (addRock(builder, this) || !nameContains(object.group->name, locomotiveName))
        return true;

    // The group says which train it is, the object's own name which part. Any other name in the
    // group makes nothing.
    const std::string name = object.object->get("name").asString();
    if (name == locomotiveName)
        addLocomotive(builder);
    else if (name == tenderName)
        addTender(builder);
    return true;
}

void Course5_1::addLocomotive(const ObstacleBuilder& builder)
{
    const ObjectGroup* group = builder.object.group;
    // The exact group "sl1" gives an SLNormal, while "sl2", for example, gives an SLFlip.
    SL* locomotive = group->name == oncomingGroup ? builder.build<SLNormal>(locomotiveName)
                                                  : builder.build<SLFlip>(locomotiveName);
    locomotive->isAutoDrive = true;
    addObstacle(locomotive);
    // emplace does not overwrite, so a second locomotive in the same group leaves the first in the
    // table.
    locomotiveByGroupTable_.emplace(group->getId(), locomotive);
}

void Course5_1::addTender(const ObstacleBuilder& builder)
{
    auto* tender = builder.build<SLTender, TenderSprite>(tenderName);
    addObstacle(tender);
    // A tender with no locomotive in the table is still an obstacle on the course, just not
    // coupled to anything.
    const auto train = locomotiveByGroupTable_.find(builder.object.group->getId());
    if (train != locomotiveByGroupTable_.end())
        train->second->addTender(tender);
}

bool Course5_1::isThroughCollisionCars(const CarNode* first, const CarNode* second) const
{
    // A kart looks out for the trains, and not they for it. But a standing rock looks out for nothing,
    // so a locomotive must find that by itself.
    if (isA<SL>(first))
        return !smashes(first, second);
    // Here the first car is no locomotive. A rock lets rocks and tenders through but not karts,
    // and for a kart in first place the answer is false, so it meets trains and rocks alike.
    return isA<Rock>(first) && isRockOrTender(second);
}

bool Course5_1::onCollideCarAndCar(CarNode* first, CarNode* second)
{
    // The pair can come either way round. After the swap the locomotive is first and the rock
    // second, which the static_cast below depends on.
    if (smashes(second, first))
        std::swap(first, second);
    // False means that no rock was smashed and nothing was done to either car.
    if (!smashes(first, second))
        return false;
    static_cast<Rock*>(second)->destroy();
    return true;
}

void Course5_1::RockCrashDelegate_onCrash(Rock* rock)
{
    showRockBreakUp(*this, rock);
}

void Course5_1::onCollectCollideSegments(const SegmentQuery& query, FoundSegments& found)
{
    railSegmentTable_.collect(query, found);
}

bool Course5_1::onCollideWithAnySegment(const CarOnMap& visit, SegmentInfo* segment, FoundSegments& handled)
{
    // take also receives the handled list, and a segment that it refuses is no rail.
    if (!railSegmentTable_.take(segment, handled))
        return false;
    // A kart in the air does not tremble, yet the rail still counts as dealt with.
    if (!visit.car->isAir)
        visit.car->tremble();
    return true;
}

} // namespace kart
