/*
 * Works out lengths, angles, line crossings and affine maps in floats. Degenerate input is
 * answered case by case, not by one common rule.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Rect::united(const Rect& other) const
{
    const float left = std::min(minX(), other.minX());
    const float bottom = std::min(minY(), other.minY());
    return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

float length(Point vector)
{
    return std::sqrt(dot(vector, vector));
}

float distance(Point a, Point b)
{
    return length(a - b);
}

Point normalized(Point vector)
{
    const float size = length(vector);
    // Dividing by a zero length would give NaN, so a fixed direction stands in.
    return size == 0 ? Point{1, 0} : vector / size;
}

float angleOf(Point vector)
{
    return std::atan2(vector.y, vector.x);
}

Point unitVector(float radians)
{
    return {std::cos(radians), std::sin(radians)};
}

Point rotateAbout(Point point, Point pivot, float radians)
{
    const Point arm = point - pivot;
    const Point turn = unitVector(radians);
    return pivot + Point{arm.x * turn.x - arm.y * turn.y, arm.x * turn.y + arm.y * turn.x};
}

std::optional<LineCrossing> intersectLines(Point a, Point b, Point c, Point d)
{
    const Point first = b - a;
    const Point second = d - c;
    const float denominator = cross(first, second);
    if (denominator == 0)
        return std::nullopt;
    // Crossing both sides of a + s first = c + t second with one direction removes its unknown.
    // For (0,0)-(2,0) and (1,-1)-(1,1) the denominator is 4 and both numerators are 2, so s = t =
    // 0.5.
    return LineCrossing{cross(second, a - c) / denominator, cross(first, a - c) / denominator};
}

Point intersectionPoint(Point a, Point b, Point c, Point d)
{
    const auto crossing = intersectLines(a, b, c, d);
    return crossing ? a + (b - a) * crossing->s : Point{};
}

Rect Transform::apply(const Rect& rect) const
{
    // All four corners are mapped, because after a turn or skew any of them may be outermost.
    const Point p = apply(rect.origin);
    const Point q = apply(Point{rect.maxX(), rect.minY()});
    const Point r = apply(Point{rect.minX(), rect.maxY()});
    const Point s = apply(Point{rect.maxX(), rect.maxY()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::inverted() const
{
    const float k = 1 / (a * d - b * c);
    // The translation is undone in the inverted axes: x' = 2x + 6 with d = 2 has k = 0.25, giving
    // x = 0.5x' - 3.
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

} // namespace engine
