/*
 * Builds courses from small test maps and checks how the maps are joined, which of them show, and
 * what the tile helpers find in them. Most tests call start first, which puts the maps into a
 * race, and then read the chain through race() or move the car with teleport. The expected numbers
 * rest on tiles of 32 points and on maps 20 rows high unless a test gives another height. Rows
 * count down from the top while points count up from the bottom, so a point at height 40 lies in
 * row 18.
 */
#include "engine/render/sprite.h"
#include "engine/tilemap/tile_layer.h"
#include "race/support/race_fixture.h"
#include "race/world/map_chain.h"
#include "race/world/map_heights.h"
#include "race/world/tile_helpers.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace kart {
namespace {

using namespace engine;
using support::TestMap;
using support::TestRace;
using testing::ElementsAre;

class MapChainTest : public support::RaceFixture {
protected:
    // The index is checked by at(), so a map that the course lacks throws instead of reading past
    // the array.
    CourseMap* map(std::size_t index = 0) { return race().getMapChain().getTiledMapAry().at(index); }

    static std::vector<std::size_t> indicesOf(const std::vector<CourseMap*>& maps)
    {
        std::vector<std::size_t> indices;
        for (const CourseMap* member : maps)
            indices.push_back(member->getIndex());
        return indices;
    }

    // Puts the car at x without driving there, at the height of the start. The two steps
    // afterwards give the race time to work out the car's maps and the visible ones, which the
    // tests read next.
    void teleport(float x)
    {
        player()->reset({x, startPoint.y});
        step(2);
    }
};

TEST_F(MapChainTest, MapsStandEndToEndOverlappingByOnePoint)
{
    start({road(100), TestMap(80, 24).property("offsetY", "3"),
           TestMap(10).box("preview_start_position", {40, 0, 32, 32})});
    // The first map is 100 * 32 = 3200 points wide, so the second starts at 3199, and the third at
    // 3199 + 80 * 32 - 1 = 5758. The offsetY of 3 lifts the second map by three tiles, 96 points,
    // and does not carry over to the third.
    EXPECT_EQ(map(1)->getPosition(), (Point{3199, 96}));
    EXPECT_EQ(map(2)->getPosition(), (Point{5758, 0}));
    // The width is the plain sum 3200 + 2560 + 320, without taking off the overlaps, and the
    // height is that of the tallest map, 24 * 32, without its offset. The preview box adds its own
    // 40 to the 5758 of its map.
    EXPECT_EQ(race().getMapChain().getMapBoundsRect(), Rect(0, 0, 6080, 768));
    EXPECT_EQ(race().getMapChain().getPreviewStartX(), 5798);
    EXPECT_FALSE(map(0)->layerForId(TmxLayerId::Height)->isVisible());
}

TEST_F(MapChainTest, HiddenGroupsAndObjectsAreGoneBeforeAnythingReadsThem)
{
    // The goal is hidden through its whole group and the needle through the object itself, so both
    // ways of hiding are covered. At full throttle the car would meet either line if it were still
    // there.
    start({road()
               .lineAcross("goal", 400)
               .groupProperty("goal", "visible", "0")
               .lineAcross("needle", 500, {{"visible", "0"}})});
    race().input = fullThrottle;
    EXPECT_FALSE(runUntil([&] { return player()->isGoal || player()->isDead; }, 2));
}

TEST_F(MapChainTest, AMapThatCannotBeReadIsNamedAndNothingIsBuilt)
{
    // One file does not exist and the other breaks off inside its first tag, so both opening and
    // parsing fail once.
    for (const std::string& bad : {assets.pathOf("missing.tmx"), assets.write("torn.tmx", "<map width=")}) {
        auto* course = make<TestRace>();
        course->mapNames = save({road()});
        // The bad map comes after a good one, so the check for an empty node below also proves
        // that the good map was not left standing.
        course->mapNames.push_back(bad);
        show(course);
        ASSERT_FALSE(course->built);
        EXPECT_EQ(course->built.failure().file, bad);
        EXPECT_NE(course->built.failure().reason, "");
        EXPECT_TRUE(course->getScalableNode()->getChildren().empty());
        course->removeFromParent();
    }
}

TEST_F(MapChainTest, OnlyMapsOnTheScreenAreShownAndTheCourseHearsOfEachChangeOnce)
{
    // Notes each change as a sign and the index of the map, so that the order and the number of
    // the calls can be compared in one go.
    struct Watching : TestRace {
        void onMapVisiblityChanged(CourseMap* changed) override
        {
            changes.push_back((changed->isVisible() ? "+" : "-") + std::to_string(changed->getIndex()));
        }
        std::vector<std::string> changes;
    };
    auto* course = make<Watching>();
    start({road(50), TestMap(50), TestMap(50), TestMap(50)}, course);
    ASSERT_TRUE(driveTo(3000));
    // The second map spans 1599 to 3199, so at 3000 the car is still on it while the screen
    // already reaches the third, which starts at 3198. A map reported twice would add an entry and
    // fail here.
    EXPECT_THAT(course->changes, ElementsAre("+0", "+1", "-0", "+2"));
    EXPECT_THAT(indicesOf(race().getMapChain().getVisibleMapAry()), ElementsAre(1, 2));

    race().restart();
    EXPECT_THAT(indicesOf(race().getMapChain().getVisibleMapAry()), ElementsAre(0));
    EXPECT_FALSE(map(2)->isOnScreen());
}

TEST_F(MapChainTest, ACarKnowsTheMapsUnderItAlsoAfterALeap)
{
    start({road(50), TestMap(50), TestMap(50), TestMap(50)});
    teleport(1600);
    // At 1600 the car touches the end of the first map, at 1600, and the start of the second, at
    // 1599. At 1900 it has left the first behind.
    EXPECT_THAT(indicesOf(player()->currentMapAry), ElementsAre(0, 1));
    teleport(1900);
    EXPECT_THAT(indicesOf(player()->currentMapAry), ElementsAre(1));
    // The fourth map starts at 3 * 1599 = 4797. The leap passes over the whole third map, so the
    // search cannot rely on moving on by one neighbour.
    teleport(5500);
    EXPECT_THAT(indicesOf(player()->currentMapAry), ElementsAre(3));
}

TEST_F(MapChainTest, AllWaterSharesOneClipperThatShowsOnlyWithItsMaps)
{
    const TestMap lake = TestMap(50).tiles("water", {0, 0, 320, 320});
    start({road(50), lake, lake, TestMap(50), TestMap(50)});
    const TileLayer* near = map(1)->layerForId(TmxLayerId::Water);
    const TileLayer* far = map(2)->layerForId(TmxLayerId::Water);
    // The layers no longer hang in their own maps but side by side in one node below the clipper.
    // That is why each must take over the position of its map, or the water would be drawn at the
    // start of the course.
    ASSERT_EQ(near->getParent(), far->getParent());
    EXPECT_EQ(far->getPosition(), map(2)->getPosition());

    const Node* clipper = near->getParent()->getParent();
    EXPECT_FALSE(clipper->isVisible());
    // At 2000 only the first lake's map is near, so the far layer stays hidden although the
    // clipper that they share now shows. At 7000 the car is on the last map, and with no lake in
    // sight the clipper goes too.
    teleport(2000);
    EXPECT_TRUE(near->isVisibleInTree());
    EXPECT_FALSE(far->isVisible());
    teleport(7000);
    EXPECT_FALSE(clipper->isVisible());
}

TEST_F(MapChainTest, TheAuraHasAClipperOfItsOwnWhoseFaintFillChangesColour)
{
    start({road().tile("water", {0, 0}).tile("aura", {64, 0})});
    const auto clipperOf = [&](TmxLayerId id) { return map()->layerForId(id)->getParent()->getParent(); };
    ASSERT_NE(clipperOf(TmxLayerId::Aura), clipperOf(TmxLayerId::Water));

    // The fill is the clipper's first child. The cast is unchecked, so this relies on a sprite
    // standing there.
    const auto* fill = static_cast<const Sprite*>(clipperOf(TmxLayerId::Aura)->getChildren().at(0).get());
    // An opacity of 51 out of 255 is one fifth. After a second the colour has come close to pure
    // green.
    EXPECT_EQ(fill->getOpacity(), 51);
    runFor(1);
    EXPECT_GT(fill->getColor().g, 240);
    EXPECT_LT(fill->getColor().r, 15);
}

TEST_F(MapChainTest, ARetryFromTheSecondMapBringsBackTheWaterOfTheFirst)
{
    start({road(20).tiles("water", {0, 0, 320, 320}), TestMap(100)});
    teleport(2000);
    race().restart();
    // Asks for visibility in the whole tree, as a layer that is switched on again under a clipper
    // that is still hidden would not be seen.
    EXPECT_TRUE(map(0)->layerForId(TmxLayerId::Water)->isVisibleInTree());
}

TEST_F(MapChainTest, ARectangleCoversTheTilesThatItTouches)
{
    start({road(10)});
    using Tile = TileCoord;
    // The right edge, 40 + 24 = 64, lies exactly on column 2 and counts as touching it. Heights 40
    // to 70 give rows 18 and 17, and the tiles come column by column from the lowest row up.
    EXPECT_THAT(map()->tilesUnder({40, 40, 24, 30}),
                ElementsAre(Tile{1, 18}, Tile{1, 17}, Tile{2, 18}, Tile{2, 17}));
    EXPECT_THAT(map()->tilesUnder({40, 32, 10, 10}), ElementsAre(Tile{1, 18}));
    // Columns left of the map are kept, here -1, but what lies above the top at 640 or right of
    // the last column is dropped.
    EXPECT_THAT(map()->tilesUnder({-10, 630, 20, 50}), ElementsAre(Tile{-1, 0}, Tile{0, 0}));
    EXPECT_THAT(map()->tilesUnder({320, 40, 10, 10}), ElementsAre());
}

TEST_F(MapChainTest, NoRectangleReachesMoreThanAMapBeyondTheMap)
{
    // Ten columns and twenty rows; a rectangle can only reach out past the left and the lower edge.
    start({road(10)});
    // Filled in the order in which tilesUnder answers, column by column with falling rows, because
    // the last check compares the two lists as they stand. Twenty columns by forty rows make 800
    // tiles.
    TileCoords reachable;
    for (int column = -10; column < 10; ++column) {
        for (int row = 39; row >= 0; --row)
            reachable.push_back({column, row});
    }
    const struct {
        Rect rect;
        std::size_t count;
    } cases[] = {
        {{-100, -100, 150, 150}, 6 * 6},
        {{300, 600, 500, 500}, 1 * 2},
        {{-1e6F, -1e6F, 2e6F, 2e6F}, reachable.size()},
        {{-1e30F, -1e30F, 2e30F, 2e30F}, reachable.size()},
        {{-1e6F, 700, 2e6F, 10}, 0},
    };
    for (const auto& [rect, count] : cases) {
        const TileCoords& tiles = map()->tilesUnder(rect);
        ASSERT_EQ(tiles.size(), count) << rect.minX() << ", " << rect.minY();
        for (const TileCoord tile : tiles)
            EXPECT_TRUE(std::ranges::find(reachable, tile) != reachable.end()) << tile.x << ", " << tile.y;
    }
    EXPECT_EQ(map()->tilesUnder({-1e30F, -1e30F, 2e30F, 2e30F}), reachable);
}

TEST_F(MapChainTest, AnUprightRunOfMarkedTilesHasTheDepthOfItsTop)
{
    start({road().tiles("vertexZ", {640, 64, 32, 96})});
    // The marked tiles stand at heights 64, 96 and 128, and the depth is taken from the foot of
    // the topmost, 128, even for a car at 64. Without marks the car's own 64 counts.
    const float ofTop = -(32 + 128 + 10) / 32.0F;
    const float unmarked = -(32 + 64 + 10) / 32.0F;
    EXPECT_EQ(_getVertexZForPos(map(), {640, 64, 10, 10}), ofTop);
    // The probes lie 0, 16, 48 and 96 points along the bottom edge.
    EXPECT_EQ(_getVertexZForPos(map(), {550, 64, 96, 10}), ofTop);
    // With a width of 95 the probe at 96 falls away and the last one, at 550 + 48 = 598, misses
    // the tile at 640. From 580 the probes at 628 and 676 pass on either side of it, as it ends at
    // 672.
    EXPECT_EQ(_getVertexZForPos(map(), {550, 64, 95, 10}), unmarked);
    EXPECT_EQ(_getVertexZForPos(map(), {580, 64, 96, 10}), unmarked);
}

TEST_F(MapChainTest, HeightTilesCountOnlyWhenTheyAgreeAndOptionalOnesOnlyInTheAir)
{
    start({road()
               .tiles("height", {640, 0, 64, 32}, 2)
               .tile("height", {710, 0}, 3)
               .pit({576, 0, 64, 32})
               .tile("height_optional", {580, 0}, 5)});
    const auto heightFrom = [&](float x, float width) {
        return _getHeightForPos(map(), {x, 8, width, 8}, player());
    };
    // From 650 to 690 both tiles say 2. From 680 to 720 a 2 meets a 3, and the disagreement gives
    // 0. From 620 to 660 the first column has no height tile, and that does not count as
    // disagreeing.
    EXPECT_EQ(heightFrom(650, 40), 2);
    EXPECT_EQ(heightFrom(680, 40), 0);
    EXPECT_EQ(heightFrom(620, 40), 2);
    EXPECT_EQ(heightFrom(580, 10), 0);
    // No step is needed in between: the jump alone puts the car in the air, where the optional 5
    // counts.
    player()->jump();
    EXPECT_EQ(heightFrom(580, 10), 5);
}

TEST_F(MapChainTest, TilesAreFoundFromWorldSpaceAndThroughALayerThatHasAMap)
{
    start({road(10), TestMap(10).tile("water", {0, 0})});
    TileCoords tiles;
    // The last argument says that the rectangle is in world space. Read as the map's own points,
    // it would lie past the right edge of the map and find nothing.
    collectTileCoordsInRect(map(1), {map(1)->convertToWorldSpace({40, 40}), {10, 10}}, tiles, true);
    EXPECT_THAT(tiles, ElementsAre(TileCoord{1, 18}));

    const TileLayer* heights = race().getMapChain().layerNamed(map(1), "height");
    // The list still holds the tile found before, so the expected single entry also shows that it
    // is emptied first.
    collectTileCoordsInRectOfLayer(heights, {70, 8, 10, 10}, tiles);
    EXPECT_THAT(tiles, ElementsAre(TileCoord{2, 19}));
    EXPECT_EQ(tileCoordOfPoint(heights, {70, 8}), (TileCoord{2, 19}));

    // The water hangs in its clipper.
    const TileLayer* water = race().getMapChain().layerNamed(map(1), "water");
    ASSERT_NE(water, nullptr);
    // With no map above the layer there is no tile size to divide by, so the point comes back
    // unchanged as a coordinate, and a rectangle finds no tiles.
    EXPECT_EQ(tileCoordOfPoint(water, {70, 8}), (TileCoord{70, 8}));
    collectTileCoordsInRectOfLayer(water, {70, 8, 10, 10}, tiles);
    EXPECT_THAT(tiles, ElementsAre());
}

TEST_F(MapChainTest, AnIsometricMapIsSampledAndKeepsOnlyItsOwnTiles)
{
    const auto info = MapInfo::parse(
        R"(<map orientation="isometric" width="4" height="4" tilewidth="64" tileheight="32"/>)",
        "diamonds.tmx");
    ASSERT_TRUE(info);
    const TileMap* diamonds = TileMap::create(*info);
    // The map is 256 by 128 points with its top corner at (128, 128), so this point is the middle
    // of the top diamond. The next lies 64 right and 48 below the corner: 48/32 + 64/64 = 2.5 and
    // 48/32 - 64/64 = 0.5, which is tile (2, 0).
    EXPECT_EQ(tileCoordForPosition(diamonds, {128, 112}), (TileCoord{0, 0}));
    EXPECT_EQ(tileCoordForPosition(diamonds, {192, 80}), (TileCoord{2, 0}));

    TileCoords tiles;
    // At height 104 the map ends at x = 176, so most of this line of 100 points lies outside and
    // adds nothing. A height of 0 still gets sampled.
    collectTileCoordsInRect(diamonds, {128, 104, 100, 0}, tiles);
    EXPECT_THAT(tiles, ElementsAre(TileCoord{0, 0}, TileCoord{1, 0}));

    // However large, a rectangle is sampled only where the diamonds are.
    collectTileCoordsInRect(diamonds, {-1e30F, -1e30F, 2e30F, 2e30F}, tiles);
    // Sampling may find a tile more than once, so the set counts the different ones, while the
    // bound of four samples for each tile keeps the work small.
    std::set<std::pair<int, int>> found;
    for (const TileCoord tile : tiles)
        found.emplace(tile.x, tile.y);
    EXPECT_EQ(found.size(), 16U);
    EXPECT_LE(tiles.size(), 4U * 16U);
}

TEST_F(MapChainTest, ATilesetHoldsItsLastTileAndNoMore)
{
    start({road(10)});
    const std::vector<Tileset>& tilesets = map()->getInfo()->tilesets;
    // The first tile has number 1, so the last number is tileCount itself. The result points into
    // the given list, or is null when no tileset holds the number.
    EXPECT_EQ(searchTilesetForGIDFromArray(TestMap::tileCount, tilesets), &tilesets.front());
    EXPECT_EQ(searchTilesetForGIDFromArray(TestMap::tileCount + 1, tilesets), nullptr);
}

TEST_F(MapChainTest, ATilesetHoldsWhatItsPictureHasRoomForWhateverItsFileSays)
{
    start({road(10)});
    // The file claims a picture of 64 by 32, room for two tiles, but the limit must come from the
    // picture itself. With 5 as the first number, the last is 5 + tileCount - 1, and 4 belongs to
    // no tileset.
    const auto info = MapInfo::load(assets.write(
        "short.tmx",
        fmt::format(R"(<map orientation="orthogonal" width="1" height="1" tilewidth="32" tileheight="32">)"
                    R"(<tileset firstgid="5" name="short" tilewidth="32" tileheight="32">)"
                    R"(<image source="{}" width="64" height="32"/></tileset></map>)",
                    TestMap::tilesImage)));
    ASSERT_TRUE(info);
    const std::vector<Tileset>& tilesets = (*info)->tilesets;
    EXPECT_EQ(searchTilesetForGIDFromArray(5 + TestMap::tileCount - 1, tilesets), &tilesets.front());
    EXPECT_EQ(searchTilesetForGIDFromArray(5 + TestMap::tileCount, tilesets), nullptr);
    EXPECT_EQ(searchTilesetForGIDFromArray(4, tilesets), nullptr);
}

} // namespace
} // namespace kart
