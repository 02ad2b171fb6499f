/*
 * Checks how a tile layer draws, hides what lies behind it and hands out sprites, by comparing
 * small rendered pictures with rows of colour letters. The fixture writes two pictures into the
 * asset directory; showLayer() wraps them in a map with two tilesets, turns a list of cells into a
 * layer and puts it on the stage. Expected rows read from the top down, while positions, boxes and
 * areas count y from the bottom up. A layer shown earlier in a test stays on the stage, so a later
 * draw includes it.
 */
#include "engine/tilemap/tile_layer.h"

#include "engine/core/log.h"
#include "engine/render/shader_cache.h"
#include "engine/render/sprite.h"
#include "support/gl_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Tiles of 2x2 pixels.
constexpr Gid quartered = 1;
constexpr Gid white = 2;
constexpr Gid red = 3;
// Just the top left pixel is opaque; the other three are empty, so this tile cannot serve as
// cover.
constexpr Gid greenCorner = 4;
/// 4x4 pixels: blue with a yellow top right corner, drawn one pixel right and one up.
constexpr Gid large = 5;

class TileLayerTest : public support::GlFixture {
protected:
    TileLayerTest()
    {
        restart({64, 48});
        EXPECT_TRUE(support::imageOf({"RGWWRRG.", "BYWWRR.."}).savePng(assets.pathOf("small.png")));
        EXPECT_TRUE(support::imageOf({"BBBY", "BBBB", "BBBB", "BBBB"}).savePng(assets.pathOf("large.png")));
    }

    // The number of rows follows from the cells, which must therefore be a multiple of `columns`:
    // 6 cells in 3 columns make 2 rows, the top one first. The depth is text because it is a layer
    // property, either a number or "automatic".
    TileLayer* showLayer(int columns, const std::vector<Gid>& cells, const char* depth = "0")
    {
        const std::string xml = "<map width='" + std::to_string(columns) + "' height='" +
                                std::to_string(std::ssize(cells) / columns) +
                                R"(' tilewidth='2' tileheight='2'>
            <tileset firstgid='1' tilewidth='2' tileheight='2'><image source='small.png' width='8' height='2'/></tileset>
            <tileset firstgid='5' tilewidth='4' tileheight='4'><tileoffset x='1' y='-1'/><image source='large.png'/></tileset>
            </map>)";
        const Ref<MapInfo> map = *MapInfo::parse(xml, assets.pathOf("map.tmx"));
        LayerInfo layer;
        layer.cells = cells;
        layer.properties.set("cc_vertexz", depth);
        return show(TileLayer::create(map, layer));
    }
};

TEST_F(TileLayerTest, DrawsRowsFromTheTopInOneCall)
{
    showLayer(3, {quartered, 0, white, greenCorner, red, 0});
    EXPECT_THAT(drawCorner(6, 4), ElementsAre("RG..WW", "BY..WW", "G.RR..", "..RR.."));
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(TileLayerTest, ACollectionShowsEachPictureAtTheBottomLeftOfItsTile)
{
    EXPECT_TRUE(support::imageOf({"RG", "BY"}).savePng(assets.pathOf("a.png")));
    EXPECT_TRUE(support::imageOf({"W"}).savePng(assets.pathOf("b.png")));
    const Ref<MapInfo> map = *MapInfo::parse(R"(<map width='4' height='1' tilewidth='2' tileheight='2'>
        <tileset firstgid='1' tilewidth='2' tileheight='2'>
          <tile id='0'><image source='a.png' width='2' height='2'/></tile>
          <tile id='2'><image source='b.png'/></tile></tileset>
        <tileset firstgid='4' tilewidth='2' tileheight='2'>
          <tile id='0'><image source='b.png'/></tile>
          <tile id='2'><image source='a.png'/></tile></tileset></map>)",
                                             assets.pathOf("map.tmx"));
    LayerInfo layer;
    // Tile 3 is id 2 of the first tileset and tile 4 is id 0 of the second, both a single white
    // pixel. Tile 2 would be id 1, which has no picture, so its cell stays empty.
    layer.cells = {3, 1, 2, 4};
    layer.properties.set("cc_vertexz", "0");
    show(TileLayer::create(map, layer));
    EXPECT_THAT(drawCorner(8, 2), ElementsAre("..RG....", "W.BY..W."));
}

TEST_F(TileLayerTest, HidesOnlyWhatLiesWhollyBehindOpaqueTiles)
{
    TileLayer* layer = showLayer(3, {red, white, greenCorner, red, 0, red}, "-10");
    // The first two areas lie exactly on opaque tiles, at the layer's depth or behind it. Each of
    // the others breaks one condition: it lies in front, reaches 0.1 into greenCorner, reaches 0.1
    // down into the empty cell, or sticks out 0.1 to the left of the map.
    const struct {
        Rect area;
        float depth;
        bool isHidden;
    } cases[] = {
        {{0, 2, 4, 2}, -10, true},     {{0.5F, 0, 1, 4}, -11, true},  {{0, 2, 4, 2}, -9, false},
        {{0, 2, 4.1F, 2}, -10, false}, {{0, 1.9F, 4, 2}, -10, false}, {{-0.1F, 0, 1, 1}, -10, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layer->hides(c.area, c.depth), c.isHidden) << "case " << &c - cases;

    const Rect corner(0, 0, 1, 1);
    EXPECT_FALSE(showLayer(1, {large})->hides(corner, -10));
    // Cell (0, 1) is the red tile under `corner`, in the layer that was shown first.
    layer->getTileSprite(0, 1);
    EXPECT_FALSE(layer->hides(corner, -10)) << "a sprite may move away";
}

TEST_F(TileLayerTest, FlipBitsTurnATileAndItsSpriteAlike)
{
    using namespace tileFlip;
    // The diagonal flip swaps rows and columns and comes before the other two: RG over BY becomes
    // RB over GY, which the horizontal flip then turns into BR over YG.
    const std::vector<Gid> cells{quartered | horizontal, quartered | vertical, quartered | diagonal,
                                 quartered | diagonal | horizontal, quartered | diagonal | vertical};
    const auto flipped = ElementsAre("GRBYRBBRGY", "YBRGGYYGRB");
    TileLayer* layer = showLayer(5, cells);
    EXPECT_THAT(drawCorner(10, 2), flipped);

    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(layer->getGid(column, 0), quartered);
        layer->getTileSprite(column, 0);
    }
    // Sprites now stand in for all five tiles, so this picture tests their flips and no longer the
    // layer's own.
    EXPECT_THAT(drawCorner(10, 2), flipped);
}

TEST_F(TileLayerTest, ALargeTileStandsOnItsCellAndShowsWhileThatIsOutOfView)
{
    TileLayer* layer = showLayer(2, {0, 0, large, red});
    EXPECT_THAT(drawCorner(6, 5), ElementsAre(".BBBY.", ".BBBB.", ".BBBB.", ".BRRB.", "..RR.."));

    // The large picture now spans -3 to 1 on both axes and its cell -4 to -2, so only the yellow
    // corner pixel reaches the view. Culling by the cell alone would lose it.
    layer->setPosition({-4, -4});
    EXPECT_THAT(drawCorner(2, 2), ElementsAre("..", "Y."));
}

TEST_F(TileLayerTest, NoSeamsShowBetweenTilesOrMapsAtAnyZoom)
{
    // In the picture, the white tile lies between tiles of other colours.
    const std::vector<Gid> cells(std::size_t{40} * 80, white);
    TileLayer* left = showLayer(40, cells);
    TileLayer* right = showLayer(40, cells);
    Node* camera = show(Node::create());
    camera->addChild(left);
    camera->addChild(right);
    right->setPosition({80, 0});

    for (const float zoom : {0.45F, 0.83F, 1.0F, 1.37F, 7.9F}) {
        camera->setScale(zoom);
        // Keeps the border between the layers, at x 80, on 32.37 at every zoom: near the middle of
        // the stage and off the pixel grid. Even at 0.45 the layers span about -3.6 to 68.4 both
        // ways, so white has to fill the whole 64 by 48 frame.
        camera->setPosition({32.37F - 80 * zoom, -3.61F});
        const Image frame = draw();
        EXPECT_THAT(std::vector(frame.getPixels().begin(), frame.getPixels().end()),
                    testing::Each(support::isColor(support::ink::white)))
            << zoom;
    }
}

TEST_F(TileLayerTest, AutomaticDepthRecedesByRowAndEmptyPixelsHideNothing)
{
    stage().setDepthTest(true);
    // The red layer comes later at -2.5 and covers just what is farther away: row 0 lies behind
    // it, rows 1 and 2 in front. The alpha test drops the empty pixels of greenCorner before they
    // write a depth, so red shows there.
    showLayer(1, {white, white, greenCorner}, "automatic")->setShaderProgram(ShaderCache::get().alphaTest());
    showLayer(1, {red, red, red}, "-2.5");
    EXPECT_THAT(drawCorner(2, 6), ElementsAre("RR", "RR", "WW", "WW", "GR", "RR"));
}

TEST_F(TileLayerTest, ATileSpriteIsMadeOnceAndStandsInForItsTile)
{
    TileLayer* layer = showLayer(2, {0, red, white, 0}, "automatic");
    // A key is row * columns + column: cell (1, 0) gives 1 and cell (0, 1) gives 2.
    EXPECT_THAT(layer->getTileKeys(), ElementsAre(1, 2));
    EXPECT_FALSE(layer->findTileSprite(1, 0));
    EXPECT_FALSE(layer->getTileSprite(0, 0));
    // Without a range check, column -1 of row 1 would give key 1, which belongs to the red tile.
    EXPECT_FALSE(layer->getTileSprite(-1, 1));

    Sprite* coin = layer->getTileSprite(1, 0);
    EXPECT_EQ(coin, layer->getTileSprite(1, 0));
    EXPECT_EQ(coin, layer->getChildByTag(1));
    EXPECT_EQ(coin->getBoundingBox(), Rect(2, 2, 2, 2));
    EXPECT_EQ(coin->getVertexZ(), -2);
    coin->setVisible(false);
    // Hiding the sprite leaves a gap, because the layer no longer draws that tile itself.
    EXPECT_THAT(drawCorner(4, 4), ElementsAre("....", "....", "WW..", "WW.."));
}

TEST_F(TileLayerTest, AMissingOrShrunkenPictureIsLoggedAndItsTilesStillCount)
{
    const LogCapture capture;
    // The tileset declares 8 by 2 pixels, but the file now holds 2 by 1.
    ASSERT_TRUE(support::imageOf({"RG"}).savePng(assets.pathOf("small.png")));
    showLayer(1, {red});
    EXPECT_THAT(capture.text(), HasSubstr("small.png: smaller than its tileset says"));

    std::remove(assets.pathOf("small.png").c_str());
    TileLayer* layer = showLayer(2, {red, red});
    // One line for the shrunken picture and one for the missing one, although the second layer has
    // two tiles that need it.
    EXPECT_EQ(capture.lines().size(), 2U);
    EXPECT_EQ(layer->getTileSprite(1, 0)->getBoundingBox(), Rect(2, 0, 2, 2));
    EXPECT_EQ(support::paintedBox(draw()), Rect());
}

TEST_F(TileLayerTest, APictureThatCannotBeReadIsReportedOnceForEveryLayerThatShowsIt)
{
    const LogCapture capture;
    assets.write("small.png", "not a picture");
    for (int layer = 0; layer < 3; ++layer)
        showLayer(2, {red, white});
    draw();
    ASSERT_EQ(capture.lines().size(), 1U) << capture.text();
    EXPECT_THAT(capture.text(), HasSubstr(assets.pathOf("small.png") + ": not a PNG"));
}

} // namespace
} // namespace engine
