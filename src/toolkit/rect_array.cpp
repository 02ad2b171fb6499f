/*
 * Wraps a vector of rectangles in a shared object. Reads bring a large index back to the last
 * element, while changes check it first and leave the list untouched if it does not fit.
 */
#include "toolkit/rect_array.h"

#include <algorithm>

using namespace engine;

namespace kart {

RectArray* RectArray::create(std::size_t /*capacity*/)
{
    return make<RectArray>();
}

RectArray* RectArray::clone() const
{
    return make<RectArray>(*this);
}

Rect RectArray::getControlRectAtIndex(std::size_t index) const
{
    // The test for empty comes first because count() - 1 would wrap around at 0. With three
    // rectangles, index 7 reads the one at 2.
    return rects_.empty() ? Rect() : rects_[std::min(index, count() - 1)];
}

bool RectArray::insertControlRect(const Rect& rect, std::size_t index)
{
    // An index equal to the count is let through and appends.
    if (index > count())
        return false;
    rects_.insert(rects_.begin() + static_cast<std::ptrdiff_t>(index), rect);
    return true;
}

bool RectArray::replaceControlRect(const Rect& rect, std::size_t index)
{
    if (index >= count())
        return false;
    rects_[index] = rect;
    return true;
}

bool RectArray::removeControlRectAtIndex(std::size_t index)
{
    if (index >= count())
        return false;
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

RectArray* RectArray::reverse() const
{
    // Works on a copy, so this array keeps its order.
    RectArray* reversed = clone();
    reversed->reverseInline();
    return reversed;
}

void RectArray::reverseInline()
{
    std::reverse(rects_.begin(), rects_.end());
}

} // namespace kart
