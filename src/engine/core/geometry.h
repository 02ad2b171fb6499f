#pragma once

#include <optional>

namespace engine {

/// A place or a displacement, in points. The origin is bottom left and y grows upward.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Point center() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(float x, float y, float width, float height) : origin{x, y}, size{width, height} {}

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return {midX(), midY()}; }

    /// The edges count as inside.
    constexpr bool contains(Point p) const
    {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }

    /// Rectangles that only touch intersect.
    constexpr bool intersects(const Rect& other) const
    {
        return !(maxX() < other.minX() || other.maxX() < minX() || maxY() < other.minY() ||
                 other.maxY() < minY());
    }

    constexpr Rect movedBy(Point offset) const { return {origin + offset, size}; }
    /// With a margin all round.
    constexpr Rect grownBy(float margin) const
    {
        return {origin.x - margin, origin.y - margin, size.width + 2 * margin, size.height + 2 * margin};
    }
    /// The smallest rectangle that holds both.
    Rect united(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

constexpr float pi = 3.14159265358979323846F;

constexpr float toRadians(float degrees)
{
    return degrees * 0.01745329252F;
}

constexpr float toDegrees(float radians)
{
    return radians * 57.29577951F;
}

constexpr float dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

constexpr float cross(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}

constexpr Point midpoint(Point a, Point b)
{
    return (a + b) * 0.5F;
}

float length(Point vector);
float distance(Point a, Point b);
/// The vector's direction at length 1. The zero vector gives (1, 0).
Point normalized(Point vector);
/// Counter-clockwise from the x axis, in radians.
float angleOf(Point vector);
Point unitVector(float radians);
/// Turns `point` counter-clockwise about `pivot`.
Point rotateAbout(Point point, Point pivot, float radians);

/// Where two infinite lines meet: at a + s (b - a), which is also c + t (d - c).
struct LineCrossing {
    float s = 0;
    float t = 0;
};

/// Nothing when the lines are parallel, or when one of them has no length.
std::optional<LineCrossing> intersectLines(Point a, Point b, Point c, Point d);
/// Where the infinite lines meet, or (0, 0) when they do not.
Point intersectionPoint(Point a, Point b, Point c, Point d);

/// A flat affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The box round the mapped rectangle.
    Rect apply(const Rect& rect) const;

    /// This map first, then `outer`.
    constexpr Transform then(const Transform& outer) const
    {
        return {a * outer.a + b * outer.c,
                a * outer.b + b * outer.d,
                c * outer.a + d * outer.c,
                c * outer.b + d * outer.d,
                tx * outer.a + ty * outer.c + outer.tx,
                tx * outer.b + ty * outer.d + outer.ty};
    }

    /// A map that flattens the plane has no inverse; its result is not finite.
    Transform inverted() const;
};

} // namespace engine
