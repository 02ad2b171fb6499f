#include "courses/common/background_sprite.h"

#include "engine/tilemap/object_group.h"
#include "race/world/course_map.h"
#include "toolkit/layout.h"

using namespace engine;

namespace kart {

BackgroundSprite* BackgroundSprite::addTo(Node& parent, std::string_view file, TextureWrap verticalWrap,
                                          float depth)
{
    auto* background = make<BackgroundSprite>();
    if (background->initFromFile(file)) {
        background->getTexture()->setWrap(TextureWrap::Repeat, verticalWrap);
        background->pictureSize_ = background->getTexture()->getSize();
    }
    background->setVertexZ(depth);
    return place(parent, background, {}, anchor::bottomLeft);
}

void BackgroundSprite::tile(int across, int up)
{
    setTextureRect({0, 0, pictureSize_.width * static_cast<float>(across),
                    pictureSize_.height * static_cast<float>(up)});
}

void BackgroundSprite::placeByMarker(const CourseMap& firstMap)
{
    const ObjectGroup* markers = firstMap.getObjectGroup("bg_position");
    if (markers && !markers->objects.empty())
        setPosition({0, static_cast<float>(markers->objects.front()->get("y").asInt())});
}

void BackgroundSprite::fitToChain(const CourseMap& map, std::size_t count, const Extent& extent)
{
    if (map.getIndex() == 0)
        placeByMarker(map);
    if (map.getIndex() + 1 == count) {
        setTextureRect({0, extent.top, map.getBoundingBox().maxX(), extent.height + extent.below});
        setPositionY(getPositionY() - extent.below);
    }
}

void BackgroundSprite::cover(const Rect& mapBounds)
{
    setTextureRect({0, 0, mapBounds.size.width, 2 * mapBounds.size.height});
    setPositionY(getPositionY() - mapBounds.size.height);
}

} // namespace kart
