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
    static constexpr float defaultDepth = -1001;

    /// Adds one to `parent`, with its lower left corner at the origin.
    static BackgroundSprite* addTo(Node& parent, std::string_view file, engine::TextureWrap verticalWrap,
                                   float depth = defaultDepth);

    engine::Size getPictureSize() const { return pictureSize_; }

    /// Shows the picture that many times across and up.
    void tile(int across, int up);
    /// Moves to the height of the map's "bg_position" object, if it has one.
    void placeByMarker(const CourseMap& firstMap);
    /// Reaches from x = 0 to the map's right edge. `top` and `height` are those of the texture rectangle.
    void stretchTo(const CourseMap& lastMap, float top, float height);
    /// Covers a chain's bounds, and as much again below them.
    void cover(const engine::Rect& mapBounds);

private:
    engine::Size pictureSize_;
};

} // namespace kart
