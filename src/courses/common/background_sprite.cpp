/*
 * Sets up a repeating picture behind the course and draws only the parts of it that the ground
 * leaves open. The texture rectangle is made larger than the picture, and the wrap mode fills it
 * with copies. Each draw cuts the view into patches, asks the visible maps which ones they hide,
 * and joins the rest of each row into strips.
 */
#include "courses/common/background_sprite.h"

#include "engine/render/renderer.h"
#include "engine/tilemap/object_group.h"
#include "race/race_world.h"
#include "race/world/map_chain.h"
#include "toolkit/layout.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace kart {
namespace {

/// The view is looked at in this many patches, each about the size of a tile.
constexpr int patchesAcross = 24;
constexpr int patchesUp = 16;

} // namespace

BackgroundSprite* BackgroundSprite::addTo(Node& parent, std::string_view file, TextureWrap verticalWrap,
                                          float depth)
{
    auto* background = make<BackgroundSprite>();
    // If loading fails, the picture size stays zero and draw() returns early, but the node is
    // still placed.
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
    // The marker sets an absolute height and must come before the shift below, or it would undo
    // it. In a chain of one map both steps run in the same call.
    if (map.getIndex() == 0)
        placeByMarker(map);
    if (map.getIndex() + 1 == count) {
        // With a height of 600 and 200 below, the rectangle is 800 tall. A marker at 300 then puts
        // its lower edge at 100.
        setTextureRect({0, extent.top, map.getBoundingBox().maxX(), extent.height + extent.below});
        setPositionY(getPositionY() - extent.below);
    }
}

void BackgroundSprite::cover(const Rect& mapBounds)
{
    // Bounds 500 high give a rectangle 1000 tall, lowered by 500. The shift is relative, so a
    // second call would lower it again.
    setTextureRect({0, 0, mapBounds.size.width, 2 * mapBounds.size.height});
    setPositionY(getPositionY() - mapBounds.size.height);
}

void BackgroundSprite::draw(Renderer& renderer, const DrawState& state)
{
    if (!getTexture())
        return;

    // In whole points, so that the strips meet without a gap or an overlap.
    const Rect view = renderer.getVisibleRect(state).grownBy(1);
    const Point corner{std::floor(view.minX()), std::floor(view.minY())};
    // Rounding up keeps the whole view covered: a width of 482 gives patches of 21, and 24 of them
    // reach 504.
    const Size patchSize{std::ceil((view.maxX() - corner.x) / patchesAcross),
                         std::ceil((view.maxY() - corner.y) / patchesUp)};
    for (int row = 0; row < patchesUp; ++row)
        drawRow(renderer, state, {corner + Point{0, static_cast<float>(row) * patchSize.height}, patchSize});
}

/// Neighbouring patches that show are drawn as one strip.
void BackgroundSprite::drawRow(Renderer& renderer, const DrawState& state, Rect patch) const
{
    std::optional<Rect> strip;
    // The loop runs one column past the last, where no patch is tested, to draw a strip that is
    // still open at the right edge.
    for (int column = 0; column <= patchesAcross; ++column, patch.origin.x += patch.size.width) {
        if (column < patchesAcross && !isBehindGround(patch)) {
            strip = patch.united(strip.value_or(patch));
        } else if (strip) {
            drawPart(renderer, state, *strip);
            strip.reset();
        }
    }
}

bool BackgroundSprite::isBehindGround(const Rect& patch) const
{
    const Rect onCourse = nodeToParentTransform().apply(patch);
    const auto& maps = RaceWorld::getInstance()->getMapChain().getVisibleMapAry();
    // One map must hide the whole patch by itself. A patch hidden only by two maps together is
    // drawn.
    return std::any_of(maps.begin(), maps.end(),
                       [&](const CourseMap* map) { return map->hides(onCourse, getVertexZ()); });
}

} // namespace kart
