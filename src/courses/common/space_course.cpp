/*
 * Sets a fading sky behind the maps and moves one tile layer of each map in front of the karts.
 * The steps depend on their order: the sky is made before the maps and sized once their bounds are
 * known, while a layer is taken from its map at creation and joins the scene only after the cars.
 */
#include "courses/common/space_course.h"

#include "courses/common/background_sprite.h"
#include "engine/actions/actions.h"
#include "race/world/course_map.h"
#include "race/world/map_chain.h"

using namespace engine;

namespace kart {
namespace {

// One second down and one second up, so a full pulse takes two.
constexpr float pulseSeconds = 1;
constexpr std::uint8_t dimmestSky = 127;

} // namespace

void SpaceCourse::onExit()
{
    liftedLayers_.clear();
    GameScene::onExit();
}

void SpaceCourse::preSetupMaps(const MapNames& /*names*/)
{
    backgroundSprite_ = BackgroundSprite::addTo(*getScalableNode(), "space_bg.png", TextureWrap::Repeat);
    backgroundSprite_->runAction(RepeatForever::create(
        Sequence::create({FadeTo::create(pulseSeconds, dimmestSky), FadeTo::create(pulseSeconds, 255)})));
}

void SpaceCourse::postCreateAMap(CourseMap* map, std::size_t /*count*/)
{
    TileLayer* layer = map->getLayer(getLiftedLayerName());
    if (!layer)
        return;
    // Must come before the removal: the reference held here keeps the layer alive while it has no
    // parent.
    liftedLayers_.emplace(map->getIndex(), layer);
    layer->removeFromParent();
    // The layer no longer moves with its map, so it takes over the map's position.
    layer->setPosition(map->getPosition());
}

void SpaceCourse::postSetupMaps(const MapNames& /*names*/)
{
    backgroundSprite_->cover(getMapChain().getMapBoundsRect());
}

void SpaceCourse::postSetupCars(const Cars& /*cars*/)
{
    for (const auto& [index, layer] : liftedLayers_) {
        // Taken out and added again after every setup of the cars, so that it comes behind the new
        // cars in the order of children.
        layer->removeFromParent();
        getScalableNode()->addChild(layer);
        // A map that stays on the screen through a retry reports no change.
        const CourseMap* map = getMapChain().getTiledMapAry()[index];
        layer->setVisible(map->isVisible() && map->isOnScreen());
    }
}

void SpaceCourse::onMapVisiblityChanged(CourseMap* map)
{
    if (const auto lifted = liftedLayers_.find(map->getIndex()); lifted != liftedLayers_.end())
        lifted->second->setVisible(map->isVisible());
}

} // namespace kart
