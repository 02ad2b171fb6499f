/*
 * Checks the grid's arithmetic for four layouts: the size of the whole map, the origin of a cell,
 * and the range of cells for an area. The range is compared with a plain search through all cells.
 */
#include "engine/tilemap/map_grid.h"

#include "support/stage_fixture.h"

namespace engine {
namespace {

// Rows count down from the top, but origins are bottom left corners with y upwards: 480 - 2 * 16 =
// 448 in the first layout. In the third, rows are (16 + 8) / 2 = 12 apart and row 1 is shifted by
// 16, giving 80, 336.
const struct {
    MapGrid grid;
    Size extent;
    Point originOfColumn2Row1;
} layouts[] = {
    {{MapOrientation::Orthogonal, 40, 30, {32, 16}}, {1280, 480}, {64, 448}},
    {{MapOrientation::Isometric, 40, 30, {32, 16}}, {1120, 560}, {480, 520}},
    {{MapOrientation::Hexagonal, 40, 30, {32, 16}, false, false, 8}, {1296, 364}, {80, 336}},
    {{MapOrientation::Hexagonal, 40, 30, {32, 16}, true, true, 8}, {812, 488}, {40, 448}},
};

TEST(MapGrid, EachOrientationLaysOutItsCells)
{
    for (const auto& layout : layouts) {
        EXPECT_EQ(layout.grid.extent(), layout.extent);
        EXPECT_EQ(layout.grid.cellOrigin(2, 1), layout.originOfColumn2Row1);
    }
}

TEST(MapGrid, TheRangeForAnAreaMissesNoCellAndTakesFewOthers)
{
    const Rect area(401, 203, 150, 70);
    for (const auto& layout : layouts) {
        const MapGrid& grid = layout.grid;
        const CellRange range = grid.cellsWithOriginIn(area);
        int inArea = 0;
        int inRange = 0;
        for (int key = 0; key < grid.columns * grid.rows; ++key) {
            const int column = key % grid.columns;
            const int row = key / grid.columns;
            const bool isWanted = area.contains(grid.cellOrigin(column, row));
            const bool isTaken = column >= range.firstColumn && column <= range.lastColumn &&
                                 row >= range.firstRow && row <= range.lastRow;
            EXPECT_TRUE(isTaken || !isWanted) << column << ", " << row;
            inArea += isWanted ? 1 : 0;
            inRange += isTaken ? 1 : 0;
        }
        EXPECT_GT(inArea, 0);
        EXPECT_LE(inRange, 3 * inArea);

        // The range includes both ends, so an empty one has its last column below its first. 1e30
        // doesn't fit an int.
        const CellRange farAway = grid.cellsWithOriginIn({1e30F, 0, 100, 100});
        EXPECT_LT(farAway.lastColumn, farAway.firstColumn);
    }
}

} // namespace
} // namespace engine
