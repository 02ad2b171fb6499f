/*
 * Answers which maps are on the screen and which lie under a car, starting from the previous
 * answer. Both searches test the listed maps and their direct neighbours, drop what no longer fits
 * and add what has come in. When nothing is left, as at the start or after a long jump, they go
 * through the whole chain. Both use entering_ as scratch space and clear it first.
 */
#include "race/world/map_chain.h"

#include "race/karts/placement.h"
#include "race/world/screen_area.h"
#include "race/world/surface_clipper.h"
#include "toolkit/lists.h"

using namespace engine;

namespace kart {

template <class Visitor>
void MapChain::forEachNeighbour(const CourseMap* map, Visitor visit) const
{
    // Relies on a map's index being its place in tiledMapAry_, which build ensures by numbering
    // the maps in the order in which it appends them.
    const std::size_t index = map->getIndex();
    if (index > 0)
        visit(tiledMapAry_[index - 1].get());
    if (index + 1 < tiledMapAry_.size())
        visit(tiledMapAry_[index + 1].get());
}

Rect MapChain::screenRectOf(const CourseMap* map) const
{
    return zoomed(worldBoxOf(map), scalableNode_);
}

void MapChain::resetVisibility()
{
    for (SurfaceClipper* clipper : clipperAry_) {
        if (!clipper->getParent())
            scalableNode_->addChild(clipper);
    }
    for (CourseMap* map : tiledMapAry_)
        map->setVisible(map == getFirstMap());
}

void MapChain::updateMapVisivlity()
{
    // New maps are gathered aside, because adding to visibleMapAry_ while the loop walks it could
    // invalidate the loop.
    entering_.clear();
    for (CourseMap* map : visibleMapAry_) {
        _updateMapVisiblity(map);
        forEachNeighbour(map, [this](CourseMap* neighbour) {
            // A reset shows the first map without looking at it, so being visible is not enough.
            const bool isShown = neighbour->isVisible() && neighbour->isOnScreen();
            if (!isShown && _updateMapVisiblity(neighbour))
                entering_.push_back(neighbour);
        });
    }
    std::erase_if(visibleMapAry_, [](const CourseMap* map) { return !map->isVisible(); });
    for (CourseMap* map : entering_)
        addOnce(visibleMapAry_, map);

    if (visibleMapAry_.empty()) {
        for (CourseMap* map : tiledMapAry_) {
            if (_updateMapVisiblity(map))
                visibleMapAry_.push_back(map);
        }
    }
}

bool MapChain::_updateMapVisiblity(CourseMap* map)
{
    const Rect area = screenRectOf(map);
    const bool isOnScreen = area.intersects(windowRect()) || area.intersects(frameTestRect());
    // Both flags count, so a map that a reset made visible but that was never tested is still
    // reported to the course once it proves to be on the screen.
    const bool hasChanged = map->isVisible() != isOnScreen || map->isOnScreen() != isOnScreen;
    map->setVisible(isOnScreen);
    map->setIsOnScreen(isOnScreen);
    for (SurfaceClipper* clipper : clipperAry_)
        clipper->followVisibilityOf(map);
    // The walk over visibleMapAry_ may still be under way here, so the hook must not call
    // updateMapVisivlity or currentTiledMap, which would clear entering_ half filled.
    if (hasChanged)
        course_.onMapVisiblityChanged(map);
    return isOnScreen;
}

void MapChain::currentTiledMap(const Rect& box, std::vector<CourseMap*>& currentMaps)
{
    const Rect probe = zoomed(box, scalableNode_);
    const auto isUnderCar = [&](const CourseMap* map) { return screenRectOf(map).intersects(probe); };

    entering_.clear();
    for (const CourseMap* map : currentMaps) {
        forEachNeighbour(map, [&](CourseMap* neighbour) {
            if (isUnderCar(neighbour))
                entering_.push_back(neighbour);
        });
    }
    std::erase_if(currentMaps, [&](const CourseMap* map) { return !isUnderCar(map); });
    // A neighbour may be in the list already, or be found from both sides, hence addOnce.
    for (CourseMap* map : entering_)
        addOnce(currentMaps, map);

    // Goes from the first map on, so if more than two touch the box, the two with the lowest
    // indexes are taken.
    if (currentMaps.empty()) {
        for (CourseMap* map : tiledMapAry_) {
            if (currentMaps.size() < mostMapsUnderACar && isUnderCar(map))
                currentMaps.push_back(map);
        }
    }
}

} // namespace kart
