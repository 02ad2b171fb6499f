/*
 * Lists the meadow's maps and fits one backdrop picture to them as they are created.
 */
#include "courses/meadow/course1_1.h"

#include "courses/common/background_sprite.h"
#include "race/world/course_map.h"
#include "toolkit/p_scale_util.h"

using namespace engine;

namespace kart {

MapNames Course1_1::getMapAry() const
{
    // A name may stand several times, which repeats that stretch: "1_1_1.tmx" comes three times.
    return {"1_1_start.tmx", "1_1_1.tmx", "1_1_1_2.tmx", "1_1_1.tmx", "1_1_1_2.tmx", "1_1_1.tmx",
            "1_1_2.tmx",     "1_1_3.tmx", "1_1_4.tmx",   "1_1_5.tmx", "1_1_5.tmx",   "1_1_5_1.tmx",
            "1_1_5.tmx",     "1_1_6.tmx", "1_1_7.tmx",   "1_1_8.tmx", "1_1_7.tmx",   "1_1_8.tmx",
            "1_1_8.tmx",     "1_1_7.tmx", "1_1_goal.tmx"};
}

void Course1_1::preSetupMaps(const MapNames& /*names*/)
{
    // Must run before the first map is created, because postCreateAMap uses the pointer unchecked.
    backgroundSprite_ = BackgroundSprite::addTo(*getScalableNode(), "bg1.png", TextureWrap::ClampToEdge);
}

void Course1_1::postCreateAMap(CourseMap* map, std::size_t count)
{
    // The extents follow the picture's own height, so a picture of another size needs no new
    // numbers.
    const float height = backgroundSprite_->getPictureSize().height;
    backgroundSprite_->fitToChain(*map, count, {-2 * height - ys(100), 4 * height, ys(300)});
}

} // namespace kart
