#pragma once

#include "engine/core/geometry.h"

namespace engine {

enum class MapOrientation { Orthogonal, Isometric, Hexagonal };

/// A block of cells, its last column and row included. It is empty when a last is before its first.
struct CellRange {
    int firstColumn = 0;
    int lastColumn = -1;
    int firstRow = 0;
    int lastRow = -1;
};

/// How the cells of a map lie. Columns count from the left and rows from the top.
struct MapGrid {
    MapOrientation orientation = MapOrientation::Orthogonal;
    int columns = 0;
    int rows = 0;
    Size tileSize;
    /// Hexagonal maps shift every other row (or column) by half a cell. A staggered map is one whose
    /// hexagons have sides of no length.
    bool staggersColumns = false;
    bool staggersEven = false;
    float hexSideLength = 0;

    bool contains(int column, int row) const
    {
        return column >= 0 && column < columns && row >= 0 && row < rows;
    }
    int keyOf(int column, int row) const { return column + row * columns; }
    /// The whole map, in points.
    Size extent() const;
    /// The bottom-left corner of the box round a cell, in map space.
    Point cellOrigin(int column, int row) const;
    /// Holds every cell whose origin is in `area`, and few others.
    CellRange cellsWithOriginIn(const Rect& area) const;
};

} // namespace engine
