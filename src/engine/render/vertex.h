#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

struct Vertex {
    Point position;
    /// Added to the depth of the node that draws it.
    float depth = 0;
    Rgba color;
    /// (0, 0) is the texture's top left corner and (1, 1) its bottom right.
    Point texCoord;
};

struct VertexQuad {
    Vertex bottomLeft, bottomRight, topLeft, topRight;
};

/// The texture coordinates of a quad's four corners.
struct TexCoords {
    Point bottomLeft{0, 1}, bottomRight{1, 1}, topLeft{0, 0}, topRight{1, 0};

    constexpr TexCoords flippedX() const { return {bottomRight, bottomLeft, topRight, topLeft}; }
    constexpr TexCoords flippedY() const { return {topLeft, topRight, bottomLeft, bottomRight}; }

    /// The coordinates at a place in the quad, which runs from (0, 0) bottom left to (1, 1).
    constexpr Point at(Point place) const
    {
        return bottomLeft + (bottomRight - bottomLeft) * place.x + (topLeft - bottomLeft) * place.y;
    }

    /// The coordinates of a part of the quad, measured as for `at`.
    constexpr TexCoords part(const Rect& r) const
    {
        return {at({r.minX(), r.minY()}), at({r.maxX(), r.minY()}), at({r.minX(), r.maxY()}),
                at({r.maxX(), r.maxY()})};
    }
};

constexpr VertexQuad makeQuad(const Rect& area, const TexCoords& coords, Rgba color, float depth = 0)
{
    return {{{area.minX(), area.minY()}, depth, color, coords.bottomLeft},
            {{area.maxX(), area.minY()}, depth, color, coords.bottomRight},
            {{area.minX(), area.maxY()}, depth, color, coords.topLeft},
            {{area.maxX(), area.maxY()}, depth, color, coords.topRight}};
}

/// Multiplies two colours channel by channel.
constexpr Rgba modulate(Rgba a, Rgba b)
{
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

/// The vertex colour that tints and fades a texture under `blend::premultiplied`.
constexpr Rgba premultiply(Color color, std::uint8_t opacity)
{
    return modulate({color.r, color.g, color.b, 255}, {opacity, opacity, opacity, opacity});
}

} // namespace engine
