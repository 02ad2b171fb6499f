#pragma once

#include "engine/core/result.h"
#include "race/course_hooks.h"
#include "race/world/course_map.h"

#include <vector>

namespace kart {

class SurfaceClipper;

/// A course's maps, end to end along x, and which of them are on the screen or under a car.
/// Those two questions look only at the maps of the last answer and at their neighbours.
class MapChain {
public:
    using Maps = std::vector<engine::Ref<CourseMap>>;

    static constexpr std::size_t mostMapsUnderACar = 2;

    /// The maps will be children of `scalableNode`.
    MapChain(CourseHooks& course, engine::Node* scalableNode);

    /// Reads every map that the course names, and builds them only when all can be read.
    engine::Result<void> build();

    const Maps& getTiledMapAry() const { return tiledMapAry_; }
    CourseMap* getFirstMap() const { return tiledMapAry_.front(); }
    CourseMap* getLastMap() const { return tiledMapAry_.back(); }
    /// As wide as all the maps together, and as high as the tallest.
    const engine::Rect& getMapBoundsRect() const { return mapBoundsRect_; }
    /// The world x at which the preview starts; 0 or less when no map marks one.
    float getPreviewStartX() const { return previewStartX_; }
    /// Where the map is in world space, at the present zoom.
    engine::Rect screenRectOf(const CourseMap* map) const;
    /// Null unless the race or the course knows the name, and the map has such a layer.
    engine::TileLayer* layerNamed(const CourseMap* map, std::string_view layerName) const;

    /// Puts the water and the aura on the stage, and hides every map but the first.
    void resetVisibility();
    void updateMapVisivlity();
    const std::vector<CourseMap*>& getVisibleMapAry() const { return visibleMapAry_; }

    /// Brings a car's list of the maps under it up to date. The box is in world space, but not zoomed.
    void currentTiledMap(const engine::Rect& box, std::vector<CourseMap*>& currentMaps);

private:
    void buildMapWithMapInfo(CourseMap* map);
    SurfaceClipper* clipperForLayer(std::string_view layerName);
    TmxLayerId _getTmxLayerIdForName(std::string_view layerName) const;
    void place(CourseMap* map, engine::Point position);
    void findPreviewStart(const CourseMap* map);

    template <class Visitor>
    void forEachNeighbour(const CourseMap* map, Visitor visit) const;
    /// Shows or hides one map, and answers which.
    bool _updateMapVisiblity(CourseMap* map);

    CourseHooks& course_;
    engine::Node* scalableNode_;
    Maps tiledMapAry_;
    engine::Rect mapBoundsRect_;
    float previewStartX_ = 0;

    engine::Ref<SurfaceClipper> waterClipper_;
    engine::Ref<SurfaceClipper> auraClipper_;
    /// Those of the two that exist, in the order in which they were first needed.
    std::vector<SurfaceClipper*> clipperAry_;

    std::vector<CourseMap*> visibleMapAry_;
    std::vector<CourseMap*> entering_;
};

} // namespace kart
