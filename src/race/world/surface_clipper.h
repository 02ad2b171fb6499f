#pragma once

#include "engine/render/clipping_node.h"

#include <string_view>
#include <vector>

namespace engine {
class Sprite;
class TileLayer;
} // namespace engine

namespace kart {

class CourseMap;

/// The water or the aura of a whole chain: one repeating picture, seen through the tile layers that mark
/// where it lies. It is hidden while none of their maps is on the screen.
class SurfaceClipper : public engine::ClippingNode {
public:
    /// The depth of the marking layers, behind everything on the course.
    static constexpr int maskDepth = -1000;

    static SurfaceClipper* createWaterClipper();
    static SurfaceClipper* createAuraClipper();

    /// The picture repeats `repeats` times across and up.
    SurfaceClipper(std::string_view image, engine::Size repeats);

    void addMask(const CourseMap* map, engine::TileLayer* layer);
    /// Moves the map's layers to where the map stands. Call it once.
    void placeMasksOf(const CourseMap* map);
    /// Makes the map's layers as visible as the map is.
    void followVisibilityOf(const CourseMap* map);

private:
    std::vector<engine::TileLayer*>& masksOf(const CourseMap* map);

    engine::Sprite* fill_ = nullptr;
    /// By the map's place in the chain.
    std::vector<std::vector<engine::TileLayer*>> masks_;
    int visibleMasks_ = 0;
};

} // namespace kart
