#pragma once

#include "engine/core/geometry.h"
#include "engine/core/object.h"

#include <vector>

namespace kart {

/// A list of rectangles that can be shared. A change at an index outside it answers false and does nothing.
class RectArray : public engine::Object {
public:
    /// Empty, whatever the capacity.
    static RectArray* create(std::size_t capacity = 0);
    RectArray* clone() const;

    std::size_t count() const { return rects_.size(); }
    /// Past the end, the last rectangle; of an empty array, an empty one.
    engine::Rect getControlRectAtIndex(std::size_t index) const;

    void addControlRect(const engine::Rect& rect) { rects_.push_back(rect); }
    /// Before the index, which may be the count.
    bool insertControlRect(const engine::Rect& rect, std::size_t index);
    bool replaceControlRect(const engine::Rect& rect, std::size_t index);
    bool removeControlRectAtIndex(std::size_t index);

    /// A new array.
    RectArray* reverse() const;
    void reverseInline();

    const std::vector<engine::Rect>& getControlRects() const { return rects_; }
    void setControlRects(std::vector<engine::Rect> rects) { rects_ = std::move(rects); }

private:
    std::vector<engine::Rect> rects_;
};

} // namespace kart
