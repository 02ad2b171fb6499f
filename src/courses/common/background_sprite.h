#pragma once

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <string_view>

namespace kart {

class CourseMap;

/// A picture behind a course that repeats along it, and scrolls and zooms with its maps.
/// Without its picture it is an empty sprite, and the course runs all the same.
class BackgroundSprite : public engine::Sprite {
public:
    struct Extent {
        float top = 0;    ///< of the texture rectangle
        float height = 0; ///< above "bg_position"
        float below = 0;  ///< and under it
    };

    static constexpr float defaultDepth = -1001;

    /// Adds one to `parent`, with its lower left corner at the origin.
    static BackgroundSprite* addTo(Node& parent, std::string_view file, engine::TextureWrap verticalWrap,
                                   float depth = defaultDepth);

    engine::Size getPictureSize() const { return pictureSize_; }

    /// Shows the picture that many times across and up.
    void tile(int across, int up);
    /// Call it for each of a chain's `count` maps. The first one's "bg_position" object, if it has one,
    /// gives the height to stand at, and the last one's right edge the length.
    void fitToChain(const CourseMap& map, std::size_t count, const Extent& extent);
    /// Covers a chain's bounds, and as much again below them.
    void cover(const engine::Rect& mapBounds);

    /// Leaves out what the ground hides, which is most of it.
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    void drawRow(engine::Renderer& renderer, const engine::DrawState& state, engine::Rect patch) const;
    bool isBehindGround(const engine::Rect& patch) const;
    void placeByMarker(const CourseMap& firstMap);

    engine::Size pictureSize_;
};

} // namespace kart
