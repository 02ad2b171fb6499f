/*
 * Shows one repeating picture through a stencil built from the tile layers of many maps. `addMask`
 * puts a layer in the stencil and records it under its map's index, and the placing and visibility
 * methods work from those records. A running count of visible layers decides whether the whole
 * node is shown.
 */
#include "race/world/surface_clipper.h"

#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"
#include "engine/tilemap/tile_layer.h"
#include "race/world/course_map.h"
#include "toolkit/actions/highlights.h"

using namespace engine;

namespace kart {

SurfaceClipper* SurfaceClipper::createWaterClipper()
{
    return make<SurfaceClipper>("wave.png", Size{10'000, 2'000});
}

SurfaceClipper* SurfaceClipper::createAuraClipper()
{
    constexpr float secondsPerColor = 0.5F;
    auto* clipper = make<SurfaceClipper>("white_aura.png", Size{100'000, 20'000});
    clipper->fill_->setOpacity(51);
    clipper->fill_->runAction(createRainbowTintAction(secondsPerColor));
    return clipper;
}

SurfaceClipper::SurfaceClipper(std::string_view image, Size repeats) : fill_(Sprite::create())
{
    setStencil(Node::create());
    setAlphaThreshold(0.01F);

    if (Texture* texture = TextureCache::get().load(image)) {
        texture->setFilter(TextureFilter::Linear);
        texture->setWrap(TextureWrap::Repeat, TextureWrap::Repeat);
        const Size size = texture->getSize();
        // The rectangle exceeds the picture, and the repeat wrap set above fills it: 10 repeats of
        // a picture 64 wide span 640.
        fill_->initFromTexture(texture, {0, 0, size.width * repeats.width, size.height * repeats.height});
    }
    fill_->setVertexZ(maskDepth + 1);
    fill_->setAnchorPoint({0, 0});
    fill_->setPosition({0, -winSize().height});
    addChild(fill_);
}

void SurfaceClipper::addMask(const CourseMap* map, TileLayer* layer)
{
    getStencil()->addChild(layer);
    masksOf(map).push_back(layer);
    // The layer is counted as visible, so it has to arrive visible.
    ++visibleMasks_;
}

void SurfaceClipper::placeMasksOf(const CourseMap* map)
{
    for (TileLayer* layer : masksOf(map))
        layer->setPosition(map->getPosition() + layer->getPosition());
}

void SurfaceClipper::followVisibilityOf(const CourseMap* map)
{
    for (TileLayer* layer : masksOf(map)) {
        // Only a change moves the count, so repeated calls do not distort it.
        if (layer->isVisible() != map->isVisible())
            visibleMasks_ += map->isVisible() ? 1 : -1;
        layer->setVisible(map->isVisible());
    }
    setVisible(visibleMasks_ > 0);
}

std::vector<TileLayer*>& SurfaceClipper::masksOf(const CourseMap* map)
{
    if (map->getIndex() >= masks_.size())
        masks_.resize(map->getIndex() + 1);
    // The reference holds until a map with a higher index makes the vector grow.
    return masks_[map->getIndex()];
}

} // namespace kart
