/*
 * Fits a repeating cliff picture to the maps and fills the "rock" groups with rocks. The course
 * passes itself to addRock as the crash delegate, so a rock that crashes comes back to it to be
 * shown breaking up.
 */
#include "courses/mountain/course7_1.h"

#include "courses/common/background_sprite.h"
#include "courses/common/car_kinds.h"
#include "courses/common/rock_builder.h"
#include "race/world/course_map.h"
#include "race/world/map_objects.h"
#include "toolkit/p_scale_util.h"

using namespace engine;

namespace kart {

MapNames Course7_1::getMapAry() const
{
    return {"7_1_start.tmx", "7_1_2.tmx",  "7_1_3.tmx",  "7_1_4.tmx",  "7_1_5.tmx",  "7_1_6.tmx",
            "7_1_7.tmx",     "7_1_8.tmx",  "7_1_9.tmx",  "7_1_10.tmx", "7_1_11.tmx", "7_1_12.tmx",
            "7_1_13.tmx",    "7_1_14.tmx", "7_1_15.tmx", "7_1_16.tmx", "7_1_17.tmx", "7_1_goal.tmx"};
}

void Course7_1::preSetupMaps(const MapNames& /*names*/)
{
    backgroundSprite_ = BackgroundSprite::addTo(*getScalableNode(), "cliff_bg.png", TextureWrap::Repeat);
}

void Course7_1::postCreateAMap(CourseMap* map, std::size_t count)
{
    // Requires the sprite from preSetupMaps. The first two extents scale with the picture, the
    // third with ys alone.
    const float height = backgroundSprite_->getPictureSize().height;
    backgroundSprite_->fitToChain(*map, count, {-2 * height, 9 * height, ys(6000)});
}

bool Course7_1::isCreateObstacle(const ObjectGroup* group, const MapObject* /*object*/) const
{
    // Matches part of the name, so groups such as "rock2" count as well.
    return nameContains(group->name, "rock");
}

bool Course7_1::createAnObstacleByObjectGroup(const TileObject& object, SpriteBatch* batch)
{
    const float fallStartDistance = ys(1124);
    // The result of addRock is not looked at: the object counts as handled either way.
    addRock({*this, object, batch}, this, fallStartDistance);
    return true;
}

bool Course7_1::isThroughCollisionCars(const CarNode* first, const CarNode* second) const
{
    // Rocks pass through one another, but a rock and a kart still collide.
    return isA<Rock>(first) && isA<Rock>(second);
}

void Course7_1::RockCrashDelegate_onCrash(Rock* rock)
{
    showRockBreakUp(*this, rock);
}

} // namespace kart
