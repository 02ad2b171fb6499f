/*
 * Finds the two points around a moment and blends between their values. Both public methods share
 * this search and differ in the blend they pass in.
 */
#include "bake/sounds/curve.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

template <class Blend>
double valueAt(const std::vector<Curve::Point>& points, double seconds, Blend blend)
{
    // Strictly later, so at a point's own time that point is `last`, and the division below has no
    // zero span.
    const auto next = std::find_if(points.begin(), points.end(),
                                   [seconds](const Curve::Point& point) { return point.seconds > seconds; });
    if (next == points.begin())
        return next->value;
    const Curve::Point& last = *(next - 1);
    if (next == points.end())
        return last.value;
    return blend(last.value, next->value, (seconds - last.seconds) / (next->seconds - last.seconds));
}

} // namespace

double Curve::linearAt(double seconds) const
{
    return valueAt(points, seconds, [](double from, double to, double t) { return std::lerp(from, to, t); });
}

double Curve::geometricAt(double seconds) const
{
    // Needs nonzero values of the same sign. Halfway from 200 to 800 this gives 200 * 4^0.5 = 400.
    return valueAt(points, seconds,
                   [](double from, double to, double t) { return from * std::pow(to / from, t); });
}

} // namespace bake
