/*
 * Paints polygons with cairo into one bitmap that covers a range of map rows, then hands that
 * bitmap out in tile-sized cells. To paint, `trace` lays a shape into the context's current path,
 * a colour or material becomes the source, and a fill or stroke uses up the path. The context is
 * shared state: clips last until `unclip`, and smoothing is on only while a line is stroked.
 */
#include "bake/courses/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bake {
namespace {

constexpr size_t pixelBytes = 4;
constexpr size_t cellRowBytes = tileSide * pixelBytes;

/// The point `distance` from `from` on the way to `to`, but never past halfway.
Point toward(Point from, Point to, double distance)
{
    // Two roundings on one edge cannot overlap this way: on an edge 1 long, a distance of 0.8
    // stops at 0.5 from either end.
    const double share = std::min(distance / std::hypot(to.x - from.x, to.y - from.y), 0.5);
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

} // namespace

Polyline bandAlong(Point left, Point right, Span rise)
{
    return {left.raised(rise.from), right.raised(rise.from), right.raised(rise.to), left.raised(rise.to)};
}

Canvas::Canvas(int columns, Span rows)
    : rows_(rows), surface_(makeSurface(columns * tileSide, static_cast<int>(rows.length()) * tileSide)),
      context_(cairo_create(surface_.get()))
{
    cairo_t* context = context_.get();
    // Maps tiles to pixels and turns y over: a point at height y lands on pixel row (rows.to - y)
    // * tileSide. With rows 0 to 30, height 30 is the bitmap's top edge and height 0 its bottom
    // edge.
    cairo_scale(context, tileSide, -tileSide);
    cairo_translate(context, 0, -rows.to);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    // Smoothed fills would show a hairline wherever two of them meet. The outlines are smoothed.
    cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
}

// Adds the shape to the current path without closing or painting it, so `clipOut` can combine it
// with a rectangle and `stroke` can draw an open line. Right after cairo_new_sub_path there is no
// current point, so the first cairo_line_to acts as a move.
void Canvas::trace(const Polyline& polygon, double rounding)
{
    cairo_t* context = context_.get();
    cairo_new_sub_path(context);
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Point corner = polygon[index];
        if (rounding == 0) {
            cairo_line_to(context, corner.x, corner.y);
            continue;
        }
        const Point in = toward(corner, polygon[(index + polygon.size() - 1) % polygon.size()], rounding);
        const Point out = toward(corner, polygon[(index + 1) % polygon.size()], rounding);
        // The curve's control points lie near the corner: with long edges and a rounding of 0.6,
        // it starts 0.6 before the corner and is pulled to 0.2 from it.
        const Point pullIn = toward(corner, in, rounding / 3);
        const Point pullOut = toward(corner, out, rounding / 3);
        cairo_line_to(context, in.x, in.y);
        cairo_curve_to(context, pullIn.x, pullIn.y, pullOut.x, pullOut.y, out.x, out.y);
    }
}

void Canvas::setColour(Pixel colour)
{
    cairo_set_source_rgba(context_.get(), colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0,
                          colour.alpha / 255.0);
}

// The matrix leads from tiles to picture pixels. For a point dx right of and dy above the anchor,
// the picture's x is tileSide * (dx - xPerY * dy) and its y is tileSide * (yPerX * dx - dy). Above
// the anchor y is negative, so the repeat continues from the picture's bottom row. With yPerX 0.5,
// a point 2 right and 1 up has y 0, so the picture's rows follow the slope.
void Canvas::setMaterial(const Material& material, Point anchor, double xPerY, double yPerX)
{
    cairo_matrix_t toPicture;
    cairo_matrix_init(&toPicture, tileSide, tileSide * yPerX, -tileSide * xPerY, -tileSide, 0, 0);
    cairo_matrix_translate(&toPicture, -anchor.x, -anchor.y);
    cairo_set_source_surface(context_.get(), material.surface.get(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(context_.get());
    cairo_pattern_set_matrix(pattern, &toPicture);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
}

void Canvas::fill(const Polyline& polygon, Pixel colour)
{
    trace(polygon);
    setColour(colour);
    cairo_fill(context_.get());
}

void Canvas::fill(const Polyline& polygon, const Material& material, Point anchor, double rounding)
{
    trace(polygon, rounding);
    // A slanted edge runs through the pixels' middles, and those must not take the pattern's other end.
    anchor.x -= material.isOblique ? 0.5 / tileSide : 0;
    setMaterial(material, anchor, material.isOblique ? -1 : 0, 0);
    cairo_fill(context_.get());
}

void Canvas::fillBand(Point left, Point right, Span rise, const Material& material)
{
    // A band without width has no gradient, and would divide by zero below.
    if (right.x <= left.x)
        return;
    const double gradient = (right.y - left.y) / (right.x - left.x);
    trace(bandAlong(left, right, rise));
    // The anchor is where the band's top edge, drawn on, crosses x = 0. From (4, 3) to (8, 5) with
    // rise.to 1, the gradient is 0.5 and the anchor's y is 3 - 2 + 1 = 2. As the anchor's x is the
    // same for all bands, the picture runs on sideways from one to the next.
    setMaterial(material, {0, left.y - gradient * left.x + rise.to}, 0, gradient);
    cairo_fill(context_.get());
}

void Canvas::strokePath(Pixel colour, double width)
{
    cairo_t* context = context_.get();
    setColour(colour);
    cairo_set_line_width(context, width / tileSide);
    cairo_set_antialias(context, CAIRO_ANTIALIAS_GRAY);
    cairo_stroke(context);
    cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
}

void Canvas::stroke(const Polyline& line, Pixel colour, double width)
{
    trace(line);
    strokePath(colour, width);
}

void Canvas::outline(const Polyline& polygon, Pixel colour, double width, double rounding)
{
    trace(polygon, rounding);
    // Closing gives the first corner a join like the others, where an open line would have two
    // caps.
    cairo_close_path(context_.get());
    strokePath(colour, width);
}

void Canvas::scallop(const Polyline& polygon, Pixel colour, double width, double rounding)
{
    cairo_t* context = context_.get();
    trace(polygon, rounding);
    const std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> path(cairo_copy_path_flat(context),
                                                                      cairo_path_destroy);
    Polyline line;
    // A move or a line holds one point after its header. A close would hold none, so this relies
    // on `trace` leaving the path open and on the flat copy having no curves.
    for (int at = 0; at < path->num_data; at += path->data[at].header.length)
        line.push_back({path->data[at + 1].point.x, path->data[at + 1].point.y});

    cairo_new_path(context);
    for (size_t index = 0; index < line.size(); ++index) {
        const Point from = line[index];
        const Point to = line[(index + 1) % line.size()];
        // Stops at each whole x on the edge, leaving out the larger end, so that edges from 1 to 2
        // and from 2 to 3 share x = 2 only once. A vertical edge yields no x, which also avoids
        // dividing by zero.
        for (double x = std::ceil(std::min(from.x, to.x)); x < std::max(from.x, to.x); ++x) {
            cairo_move_to(context, x, std::lerp(from.y, to.y, (x - from.x) / (to.x - from.x)));
            // Closing at once makes a sub-path without length, which the round line cap turns into
            // a dot as wide as the line.
            cairo_close_path(context);
        }
    }
    strokePath(colour, width);
}

void Canvas::clipTo(const Polyline& polygon)
{
    trace(polygon);
    cairo_clip(context_.get());
}

void Canvas::clipOut(const Polyline& polygon)
{
    const int columns = cairo_image_surface_get_width(surface_.get()) / tileSide;
    // Under the even-odd rule the polygon becomes a hole in this canvas-wide rectangle.
    cairo_rectangle(context_.get(), 0, rows_.from, columns, rows_.length());
    clipTo(polygon);
}

void Canvas::unclip()
{
    cairo_reset_clip(context_.get());
}

std::string Canvas::cell(int column, int row) const
{
    static const std::string transparent(tileSide * cellRowBytes, '\0');

    // Cairo may hold back drawing until the flush, so it must come before the pixels are read.
    cairo_surface_flush(surface_.get());
    const size_t stride = cairo_image_surface_get_stride(surface_.get());
    const size_t top = static_cast<size_t>(rows_.to - 1 - row) * tileSide;
    const unsigned char* source = cairo_image_surface_get_data(surface_.get()) + column * cellRowBytes;
    std::string pixels = transparent;
    for (size_t y = 0; y < tileSide; ++y)
        std::memcpy(&pixels[y * cellRowBytes], source + (top + y) * stride, cellRowBytes);
    return pixels == transparent ? std::string() : std::move(pixels);
}

bool Canvas::isOpaque(std::string_view cell)
{
    // Alpha is the top byte of each native 32-bit pixel. An empty cell passes this loop as opaque,
    // so it must be told apart beforehand.
    for (size_t at = 0; at < cell.size(); at += pixelBytes) {
        std::uint32_t argb = 0;
        std::memcpy(&argb, &cell[at], pixelBytes);
        if (argb >> 24 != 0xFF)
            return false;
    }
    return true;
}

Image Canvas::imageOfCell(std::string_view cell)
{
    const Surface surface = makeSurface(tileSide, tileSide);
    std::memcpy(cairo_image_surface_get_data(surface.get()), cell.data(), cell.size());
    return toImage(surface.get());
}

} // namespace bake
