#pragma once

#include "bake/courses/tiled_map.h"
#include "bake/pictures/surface.h"

namespace bake {

/// A repeating picture to paint with.
struct Material {
    Surface surface;
    /// In tiles.
    double height = 0;
    bool isOblique = false;
};

/// Some rows of one tile layer, painted as a picture and then read off cell by cell.
/// It is measured like the map: in tiles, with y upward.
class Canvas {
public:
    Canvas(int columns, Span rows);

    void fill(const Polyline& polygon, Pixel colour);
    /// The material's bottom-left corner lies at `anchor`. `rounding` is the corners' radius.
    void fill(const Polyline& polygon, const Material& material, Point anchor = {}, double rounding = 0);
    /// Fills the band between two heights above the line from `left` to `right`. The material slants
    /// with the line, and its top edge lies along the band's.
    void fillBand(Point left, Point right, Span rise, const Material& material);

    /// `width` is in points.
    void stroke(const Polyline& line, Pixel colour, double width);
    void outline(const Polyline& polygon, Pixel colour, double width, double rounding = 0);
    /// An outline of half circles, one to each column of tiles so that it repeats with them.
    void scallop(const Polyline& polygon, Pixel colour, double width, double rounding);

    /// Until `unclip`, nothing is painted outside (inside) the polygon.
    void clipTo(const Polyline& polygon);
    void clipOut(const Polyline& polygon);
    void unclip();

    /// The pixels of one cell, in a form that serves to compare cells; empty if it is all transparent.
    std::string cell(int column, int row) const;
    static bool isOpaque(std::string_view cell);
    static Image imageOfCell(std::string_view cell);

private:
    void trace(const Polyline& polygon, double rounding = 0);
    void setColour(Pixel colour);
    void setMaterial(const Material& material, Point anchor, double xPerY, double yPerX);
    void strokePath(Pixel colour, double width);

    Span rows_;
    Surface surface_;
    Context context_;
};

/// The band between two heights above the line from `left` to `right`.
Polyline bandAlong(Point left, Point right, Span rise);

} // namespace bake
