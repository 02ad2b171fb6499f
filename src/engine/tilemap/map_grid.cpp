#include "engine/tilemap/map_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// From (column, row) to the cell's origin, with y downward from the origin of the top cells.
/// The shift of a staggered cell is left out.
Transform lattice(const MapGrid& grid)
{
    const float width = grid.tileSize.width;
    const float height = grid.tileSize.height;
    if (grid.orientation == MapOrientation::Isometric)
        return {width / 2, height / 2, -width / 2, height / 2, static_cast<float>(grid.rows - 1) * width / 2,
                0};
    if (grid.orientation == MapOrientation::Orthogonal)
        return {.a = width, .d = height};
    if (grid.staggersColumns)
        return {.a = (width + grid.hexSideLength) / 2, .d = height};
    return {.a = width, .d = (height + grid.hexSideLength) / 2};
}

/// How far a staggered cell is shifted, with y downward.
Point stagger(const MapGrid& grid)
{
    if (grid.orientation != MapOrientation::Hexagonal)
        return {};
    return grid.staggersColumns ? Point{0, grid.tileSize.height / 2} : Point{grid.tileSize.width / 2, 0};
}

/// Safe for any float, also one that is not a number.
int clampedIndex(float index, int lowest, int highest)
{
    return static_cast<int>(
        std::fmin(std::fmax(index, static_cast<float>(lowest)), static_cast<float>(highest)));
}

} // namespace

Size MapGrid::extent() const
{
    const Rect everyCell(0, 0, static_cast<float>(columns - 1), static_cast<float>(rows - 1));
    const Size origins = lattice(*this).apply(everyCell).size;
    const Point shift = stagger(*this);
    return {origins.width + shift.x + tileSize.width, origins.height + shift.y + tileSize.height};
}

Point MapGrid::cellOrigin(int column, int row) const
{
    if (orientation == MapOrientation::Orthogonal)
        return {static_cast<float>(column) * tileSize.width,
                static_cast<float>(rows - 1 - row) * tileSize.height};

    Point fromTop = lattice(*this).apply(Point{static_cast<float>(column), static_cast<float>(row)});
    const bool isEven = (staggersColumns ? column : row) % 2 == 0;
    if (isEven == staggersEven)
        fromTop += stagger(*this);
    return {fromTop.x, extent().height - tileSize.height - fromTop.y};
}

CellRange MapGrid::cellsWithOriginIn(const Rect& area) const
{
    const Rect fromTop({area.minX(), extent().height - tileSize.height - area.maxY()}, area.size);
    const Rect cells = lattice(*this).inverted().apply(fromTop.united(fromTop.movedBy(-stagger(*this))));
    return {clampedIndex(std::ceil(cells.minX()), 0, columns),
            clampedIndex(std::floor(cells.maxX()), -1, columns - 1),
            clampedIndex(std::ceil(cells.minY()), 0, rows),
            clampedIndex(std::floor(cells.maxY()), -1, rows - 1)};
}

} // namespace engine
