/*
 * Drives a table view with fingers and reads back which cells it reports as touched. The fixture
 * is data source and delegate at once, and each touch appends the cell's index to one string. A
 * test must set `count` before addTable(), which loads the cells.
 */
#include "engine/ui/table_view.h"

#include "support/stage_fixture.h"

namespace engine {
namespace {

struct Tables : support::StageFixture, TableViewDataSource, TableViewDelegate {
    std::size_t numberOfCells(TableView& /*table*/) override { return count; }
    Size cellSize(TableView& /*table*/) override { return {100, 100}; }
    TableViewCell* createCell(TableView& /*table*/, std::size_t /*index*/) override
    {
        return TableViewCell::create();
    }
    void onCellTouched(TableView& /*table*/, TableViewCell& cell) override
    {
        touched += std::to_string(cell.getIndex());
    }

    TableView* addTable(Size size, ScrollDirection direction)
    {
        TableView* table = show(TableView::create(this, size));
        table->setDirection(direction);
        table->setDelegate(this);
        table->reloadData();
        return table;
    }

    void drag(Point from, Point to)
    {
        input().fingerDown(1, from);
        input().fingerMoved(1, to);
        input().fingerUp(1);
    }

    std::size_t count = 5;
    std::string touched;
};

TEST_F(Tables, ATapReportsItsCellAndADragScrollsToTheEndInstead)
{
    TableView* table = addTable({100, 250}, ScrollDirection::Vertical);
    // A move of 5 still counts as a tap. Seen from the top edge at 250, y 240 is 10 down, in cell
    // 0, and y 10 is 240 down, in cell 2; 260 misses the table.
    drag({50, 240}, {50, 235});
    tap({50, 10});
    tap({50, 260});
    EXPECT_EQ(touched, "02");

    drag({50, 10}, {50, 60});
    // Content of 500 in a view of 250 needs 250 of scrolling; the finger gives 50 and the glide
    // has to bring the rest.
    runFor(3);
    EXPECT_EQ(table->getContentOffset(), Point{});
    tap({50, 10});
    EXPECT_EQ(touched, "024");
}

TEST_F(Tables, AShortListKeepsToTheTopLeft)
{
    count = 2;
    TableView* column = addTable({100, 350}, ScrollDirection::Vertical);
    drag({50, 340}, {50, 10});
    tap({50, 340});
    // Two cells fill 200 of the 350, so a tap 250 below the top meets none.
    tap({50, 100});
    column->setVisible(false);

    addTable({350, 100}, ScrollDirection::Horizontal);
    drag({10, 50}, {300, 50});
    tap({150, 50});
    EXPECT_EQ(touched, "01");
}

} // namespace
} // namespace engine
