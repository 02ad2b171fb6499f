/*
 * Turns each segment into a fan of untextured triangles in premultiplied colour, and hands the
 * whole collected list to the renderer on every draw.
 */
#include "engine/render/draw_node.h"

#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Both ends of the half circle count, so 13 points make 12 steps of 15 degrees.
constexpr std::size_t pointsPerEnd = 13;

std::uint8_t toByte(float channel)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
}

/// Two half circles, counter-clockwise.
std::array<Point, 2 * pointsPerEnd> outlineOf(Point from, Point to, float radius)
{
    std::array<Point, 2 * pointsPerEnd> outline;
    // A quarter turn back from the line's direction: a line to the right sweeps from -90 to 90
    // degrees around `to`.
    const float firstAngle = angleOf(to - from) - pi / 2;
    for (std::size_t i = 0; i < pointsPerEnd; ++i) {
        const Point reach = unitVector(firstAngle + pi * static_cast<float>(i) / (pointsPerEnd - 1)) * radius;
        outline[i] = to + reach;
        outline[pointsPerEnd + i] = from - reach;
    }
    return outline;
}

} // namespace

DrawNode* DrawNode::create()
{
    return make<DrawNode>();
}

void DrawNode::drawSegment(Point from, Point to, float radius, RgbaF color)
{
    const Rgba paint = premultiply({toByte(color.r), toByte(color.g), toByte(color.b)}, toByte(color.a));
    const auto outline = outlineOf(from, to, radius);
    // The outline is convex, so a fan from its first corner fills it: 26 points give 24 triangles.
    for (std::size_t last = 2; last < outline.size(); ++last) {
        for (const Point corner : {outline[0], outline[last - 1], outline[last]})
            triangles_.push_back({corner, 0, paint, {}});
    }
}

void DrawNode::draw(Renderer& renderer, const DrawState& state)
{
    renderer.drawTriangles({}, state, triangles_);
}

} // namespace engine
