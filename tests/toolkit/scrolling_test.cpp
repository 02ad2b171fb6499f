/*
 * Covers a layer that moves its children, strips that jump back to make an endless background, and
 * a table that tells taps from slips. Scrolling distances are passed in directly or follow from
 * fixed steps, so each final position can be worked out by hand. The table tests send finger
 * events and collect the reported cell numbers in a string.
 */
#include "support/gl_fixture.h"
#include "toolkit/scrolling/auto_turnback_sprite.h"
#include "toolkit/scrolling/scroll_game_layer.h"
#include "toolkit/widgets/pelo_table_view.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace kart {
namespace {

using Scrolling = GlFixture;

struct Conveyor : ScrollGameLayer {
    float getScrollVelocityX() const override { return -10; }
    float getScrollVelocityY() const override { return 4; }
    bool isScrollFinished(Node* node) override { return node->getPositionX() < 0; }
    void scrollFinished(Node* node) override { finishedAt.push_back(node->getPosition()); }

    std::vector<Point> finishedAt;
};

// The second base marks a node that the layer must leave alone.
struct Fixed : Node, InterfaceDontMove {};

TEST_F(Scrolling, ALayerMovesItsChildrenAndReportsAFinishedOneAfterEachAxis)
{
    auto* layer = show(make<Conveyor>());
    auto* fixed = make<Fixed>();
    // At x = -1 this node would already count as finished, so its absence from the list shows that
    // the layer does not even ask about it.
    fixed->setPosition({-1, 0});
    Node* moving = Node::create();
    moving->setPosition({7, 0});
    layer->addChild(fixed);
    layer->addChild(moving);
    layer->scheduleUpdate();

    step(2, 0.5F);
    // The first step leads to (2, 2). In the second, x becomes -3 and is reported before y moves
    // from 2 to 4, then the node is reported again.
    EXPECT_THAT(layer->finishedAt, ElementsAre(Point{-3, 2}, Point{-3, 4}));
    EXPECT_EQ(fixed->getPosition(), (Point{-1, 0}));
}

TEST_F(Scrolling, AStripJumpsBackOnceItHasGoneFurtherThanItsTurnback)
{
    const struct {
        bool goesBothWays;
        float turnback;
        std::vector<float> moves;
        // A jump needs more than the turnback: -100 stays, while -120 becomes -20. The plain strip
        // adds 100 whichever way it went, so 120 becomes 220, and it jumps once per call, so -250
        // becomes -150. The other kind jumps against its movement and keeps the sign of its delta.
        // A turnback of 0 turns jumping off.
        float position, delta;
    } cases[] = {
        {false, 0, {-300}, -300, 0},       {false, 100, {-50, -50}, -100, 100},
        {false, 100, {-60, -60}, -20, 20}, {false, 100, {60, 60}, 220, 20},
        {false, 100, {-250}, -150, 150},   {true, 100, {60, 60}, 20, 20},
        {true, 100, {-60, -60}, -20, -20}, {true, 100, {60, -60, 100}, 100, 100},
    };
    for (const auto& expected : cases) {
        AutoTurnbackSprite* strip =
            expected.goesBothWays ? make<AutoTurnbackSpriteExt>() : make<AutoTurnbackSprite>();
        strip->setTurnbackPixelsX(expected.turnback);
        // The vertical axis gets doubled values, so a mix-up between the two axes would show.
        strip->setTurnbackPixelsY(2 * expected.turnback);
        for (const float move : expected.moves) {
            strip->scrollX(move);
            strip->scrollY(2 * move);
        }
        EXPECT_EQ(strip->getPosition(), (Point{expected.position, 2 * expected.position}));
        EXPECT_EQ(strip->getScrollDeltaX(), expected.delta);
        EXPECT_EQ(strip->getScrollDeltaY(), 2 * expected.delta);
        EXPECT_TRUE(strip->isVisible());
    }
}

TEST_F(Scrolling, AStripHidesOutsideTheWindowAndShowsAgainAfterItsJump)
{
    auto* strip = make<AutoTurnbackSprite>();
    strip->initFromTexture(textureOf({"RG"}));
    strip->setAnchorPoint({});
    strip->setTurnbackPixelsX(10);
    showAt(Node::create(), {-100, 0})->addChild(strip);
    strip->setPosition({102, 0});

    strip->scrollX(-8);
    // At 94 the strip would be inside the window by its own position, but its parent's offset puts
    // it at -6, and it is 2 wide.
    EXPECT_FALSE(strip->isVisible());
    // The total of 11 exceeds 10, so the strip goes from 91 to 101, which is 1 on the screen.
    strip->scrollX(-3);
    EXPECT_THAT(drawCorner(4, 1), ElementsAre(".RG."));
}

struct TapTable : StageFixture, TableViewDataSource, TableViewDelegate {
    TapTable() { table->setDelegate(this); }

    std::size_t numberOfCells(TableView& /*table*/) override { return 3; }
    Size cellSize(TableView& /*table*/) override { return {200, 100}; }
    TableViewCell* createCell(TableView& /*table*/, std::size_t /*index*/) override
    {
        return TableViewCell::create();
    }
    void onCellTouched(TableView& /*table*/, TableViewCell& cell) override
    {
        touched += std::to_string(cell.getIndex());
    }

    // This is initialised before `touched`, so the data source functions must not use that string
    // while the table is being created.
    PeloTableView* table = show(PeloTableView::create(this, {200, 190}));
    std::string touched;
};

TEST_F(TapTable, ATouchIsATapUnlessItSlipsRightOrUp)
{
    const struct {
        Point from, slip;
        const char* cell;
    } cases[] = {
        {{100, 150}, {9, 9}, "0"},   {{100, 150}, {10, 0}, ""},  {{100, 50}, {-50, 0}, "1"},
        {{100, 150}, {0, -90}, "1"}, {{100, 50}, {0, -100}, ""}, {{100, 150}, {0, 10}, ""},
    };
    for (const auto& expected : cases) {
        touched.clear();
        input().fingerDown(1, expected.from);
        input().fingerMoved(1, expected.from + expected.slip);
        input().fingerUp(1);
        EXPECT_EQ(touched, expected.cell) << expected.slip.x << ", " << expected.slip.y;
    }
}

TEST_F(TapTable, HiddenUnderAFingerItReportsNothingAndWorksAgainLater)
{
    input().fingerDown(1, {100, 150});
    table->setVisible(false);
    // The lift reaches a hidden table. It must report nothing then, and the unfinished touch must
    // not spoil the tap that follows.
    input().fingerUp(1);
    table->setVisible(true);
    tap({100, 50});
    EXPECT_EQ(touched, "1");
}

} // namespace
} // namespace kart
