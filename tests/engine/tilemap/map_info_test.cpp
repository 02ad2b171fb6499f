/*
 * Checks how map files become a MapInfo, and what a TileMap made from one hands on. Tests build
 * small XML texts with map and mapWithData, or write them to the fixture's assets where paths
 * between files matter, then compare cells, tilesets, objects and layers. The last test covers
 * refusal: a bad map must give a failure holding the file and the reason, never a half-read map.
 */
#include "engine/tilemap/map_info.h"

#include "engine/tilemap/tile_map.h"
#include "support/stage_fixture.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string twoByTwo = R"(width="2" height="2" tilewidth="32" tileheight="32")";
// A 64x64 picture holds four 32x32 tiles, so this tileset owns GIDs 1 to 4 and 5 is the first one
// outside it.
const std::string fourTiles = R"(<tileset firstgid="1" name="road" tilewidth="32" tileheight="32">
    <image source="road.png" width="64" height="64"/></tileset>)";

std::string map(const std::string& attributes, const std::string& body)
{
    return "<map " + attributes + ">" + body + "</map>";
}

// The single layer is named ground, a name that failure messages about its cells are expected to
// quote.
std::string mapWithData(const std::string& attributes, const std::string& data)
{
    return map(twoByTwo,
               fourTiles + "<layer name=\"ground\"><data " + attributes + ">" + data + "</data></layer>");
}

using MapInfoTest = support::StageFixture;

TEST_F(MapInfoTest, EveryEncodingGivesTheSameCells)
{
    // 2147483650 is 2 to the 31st plus 2: the top bit is the horizontal flip and the rest is tile
    // 2. An element without a gid is an empty cell, 0. Line breaks and spaces round the data must
    // not count.
    const struct {
        const char* attributes;
        const char* data;
    } cases[] = {
        {"", R"(<tile gid="1"/><tile/><tile gid="2147483650"/><tile gid="4"/>)"},
        {R"(encoding="csv")", "\n1,0,\r\n2147483650,4\n"},
        {R"(encoding="base64")", "\n  AQAAAAAAAAACAACABAAAAA==\n"},
        {R"(encoding="base64" compression="zlib")", "eJxjZIAAJgaGBhYgDQACwACI"},
        {R"(encoding="base64" compression="gzip")", "H4sIAAAAAAACA2NkgAAmBoYGFiANAHz6cj4QAAAA"},
    };
    for (const auto& encoded : cases) {
        const auto info = MapInfo::parse(mapWithData(encoded.attributes, encoded.data), "map.tmx");
        ASSERT_TRUE(info) << info.failure().message();
        EXPECT_THAT((*info)->layers.at(0).cells, ElementsAre(1, 0, 2 | tileFlip::horizontal, 4));
    }
}

TEST_F(MapInfoTest, AnExternalTilesetAndItsPictureAreFoundFromTheFileThatNamesThem)
{
    const std::string picture = assets.write("sets/sea.png", "");
    assets.write("sets/sea.tsx", R"(<tileset name="sea" tilewidth="16" tileheight="24" margin="1" spacing="2">
        <tileoffset x="-4" y="6"/><image source="sea.png" width="54" height="52"/>
        <tile id="4"><properties><property name="overall" value="true"/></properties></tile></tileset>)");
    // The tileset's path is taken from maps/, the folder of the map, but the picture's from sets/,
    // the folder of the tileset.
    assets.write("maps/beach.tmx",
                 map(twoByTwo, fourTiles + R"(<tileset firstgid="11" source="../sets/sea.tsx"/>)"));

    const auto info = MapInfo::load("maps/beach.tmx");
    ASSERT_TRUE(info) << info.failure().message();
    const Tileset* sea = (*info)->tilesetForGid(16);
    ASSERT_TRUE(sea);
    EXPECT_EQ(sea->image, picture);
    EXPECT_EQ(sea->tileOffset, (Point{-4, 6}));
    // GID 15 is tile 15 - 11 = 4. With a margin of 1 and a spacing of 2, three tiles fit across
    // the 54 pixels, so it sits in column 1, row 1, at 1 + 18 and 1 + 26.
    EXPECT_EQ(sea->rectForGid(15), Rect(19, 27, 16, 24));
    EXPECT_EQ((*info)->tilesetForGid(4)->name, "road");
    // 0 is the empty cell, 5 falls in the gap between the two tilesets, and 17 comes just after
    // the sixth and last tile of the sea.
    for (const Gid unheld : {0U, 5U, 17U})
        EXPECT_FALSE((*info)->tilesetForGid(unheld)) << unheld;
    EXPECT_EQ(TileMap::create(*info)->getTileProperties(15).get("overall").asString(), "true");
}

TEST_F(MapInfoTest, AnInfiniteMapIsTheBoxRoundItsChunksAndItsObjectsMoveWithThem)
{
    const std::string chunks = R"(<layer name="ground"><data encoding="csv">
          <chunk x="-2" y="-1" width="2" height="1">1,2</chunk>
          <chunk x="0" y="0" width="1" height="2">3,4</chunk></data></layer>
        <objectgroup name="things"><object x="-64" y="-32" width="32" height="32"/></objectgroup>)";
    // The chunks span columns -2 to 0 and rows -1 to 1, so the grid is 3x3 whatever the width and
    // height say, and cells in no chunk are 0. The object moves by the same 2 columns and 1 row,
    // to the top left corner. Its bottom edge is then 96 - 32 = 64 above the map's.
    const auto info = MapInfo::parse(
        map(R"(width="9" height="9" tilewidth="32" tileheight="32" infinite="1")", fourTiles + chunks),
        "map.tmx");
    ASSERT_TRUE(info) << info.failure().message();
    EXPECT_EQ((*info)->grid.columns, 3);
    EXPECT_EQ((*info)->grid.rows, 3);
    EXPECT_THAT((*info)->layers.at(0).cells, ElementsAre(1, 2, 0, 0, 0, 3, 0, 0, 4));
    const MapObject& object = *(*info)->objectGroups.at(0)->objects.at(0);
    EXPECT_EQ(object.get("x"), Value("0"));
    EXPECT_EQ(object.get("y"), Value("64"));

    // Row -1 was a shifted one, and its cells stay where they were.
    const auto staggered = MapInfo::parse(
        map(R"(orientation="staggered" staggeraxis="y" staggerindex="odd" tilewidth="32" tileheight="16" infinite="1")",
            fourTiles + chunks),
        "map.tmx");
    ASSERT_TRUE(staggered) << staggered.failure().message();
    // Moving everything down one row turns odd row -1 into row 0, so the parity of the shifted
    // rows has to be swapped.
    EXPECT_TRUE((*staggered)->grid.staggersEven);
}

TEST_F(MapInfoTest, ObjectsAreTextsWithTheirBottomEdgeInMapSpace)
{
    const auto info = MapInfo::parse(map(twoByTwo, fourTiles + R"(
        <objectgroup name="things"><properties><property name="h" value="2"/></properties>
          <object name="player" x="5" y="10" width="20" height="30">
            <properties><property name="note">two&#10;lines</property></properties></object>
          <object gid="2147483651" x="7" y="50" width="32" height="32"/>
          <object x="1" y="4"><polyline points="0,0 10.9,-3.9 -2,8"/></object>
        </objectgroup>)"),
                                     "map.tmx");
    ASSERT_TRUE(info) << info.failure().message();
    const ObjectGroup* group = TileMap::create(*info)->getObjectGroup("things");
    ASSERT_TRUE(group);
    ASSERT_EQ(group->objects.size(), 3U);

    EXPECT_EQ(group->get("h"), Value("2"));
    // The map is 64 high and y is turned upwards, so the player's bottom edge is 64 - 10 - 30 =
    // 24. Its own properties join the built-in ones in a single dictionary.
    EXPECT_EQ(group->objects[0]->properties, (Dictionary{{"name", "player"},
                                                         {"x", "5"},
                                                         {"y", "24"},
                                                         {"width", "20"},
                                                         {"height", "30"},
                                                         {"note", "two\nlines"}}));
    // The flip bit is taken off the GID, leaving 3. The y of an object with a GID already marks
    // its bottom edge, so its height isn't subtracted: 64 - 50 = 14.
    EXPECT_EQ(group->objects[1]->get("gid"), Value("3"));
    EXPECT_EQ(group->objects[1]->get("y"), Value("14"));
    EXPECT_EQ(group->objects[2]->get("y"), Value("60"));
    // Points stay relative to their object with y downwards, and fractions are cut towards zero:
    // -3.9 becomes -3.
    EXPECT_THAT(group->objects[2]->points, ElementsAre(Point{0, 0}, Point{10, -3}, Point{-2, 8}));
}

TEST_F(MapInfoTest, GroupsPassTheirLooksToTheirLayers)
{
    const auto info = MapInfo::parse(map(twoByTwo, R"(<group visible="0" opacity="0.5" offsetx="3">
        <layer opacity="0.4" offsety="2"><data encoding="csv">0,0,0,0</data></layer></group>)"),
                                     "map.tmx");
    ASSERT_TRUE(info) << info.failure().message();
    const LayerInfo& layer = (*info)->layers.at(0);
    EXPECT_FALSE(layer.visible);
    // Opacities multiply, 0.5 * 0.4 * 255 = 51, while offsets add up, with y turned upwards. The
    // group's hidden state wins over the layer's own default.
    EXPECT_EQ(layer.opacity, 51);
    EXPECT_EQ(layer.offset, (Point{3, -2}));
}

TEST_F(MapInfoTest, ABadMapIsAFailureThatNamesTheFileAndTheReason)
{
    const std::string zlib = R"(encoding="base64" compression="zlib")";
    const auto withTileset = [](const std::string& attributes, const std::string& body) {
        return map(twoByTwo, "<tileset " + attributes + ">" + body + "</tileset>");
    };
    const std::string tileSize = R"(tilewidth="8" tileheight="8")";
    std::string nested;
    for (int level = 0; level < 100; ++level)
        nested = "<group>" + nested + "</group>";

    // Several rows aim at arithmetic that could hide the error. 65536 * 65536 wraps to 0 in 32
    // bits, -2 * -2 looks like 4 valid cells, and the two far chunks lie farther apart than an int
    // can hold. A spacing of -8 between tiles of 8 makes the step from tile to tile 0, which must
    // not become a divisor.
    const struct {
        std::string xml;
        const char* reason;
    } cases[] = {
        {mapWithData("", "").substr(0, 90), "not XML"},
        {"<plist/>", "not <map>"},
        {map(R"(width="100000" height="10000" tilewidth="1" tileheight="1")", ""), "too many cells"},
        {map(R"(width="65536" height="65536" tilewidth="1" tileheight="1")", ""), "too many cells"},
        {map(R"(width="-2" height="-2" tilewidth="1" tileheight="1")", ""), "no cells"},
        {map(R"(width="2" height="2" tilewidth="0" tileheight="32")", ""), "tile size"},
        {map(twoByTwo + R"( orientation="spiral")", ""), "spiral"},
        {map(twoByTwo + R"( infinite="1")", ""), "no cells"},
        {map(twoByTwo + R"( infinite="1")",
             R"(<layer><data><chunk x="0" y="0" width="0" height="4"/></data></layer>)"),
         "chunk has no cells"},
        {map(twoByTwo + R"( infinite="1")",
             R"(<layer><data><chunk x="-2000000000" y="0" width="1" height="1"/><chunk x="2000000000" y="0" width="1" height="1"/></data></layer>)"),
         "too many cells"},
        {map(twoByTwo, nested), "too deeply"},
        {mapWithData(R"(encoding="csv")", "1,1,1"), "\"ground\": 3 cells instead of 4"},
        {mapWithData(R"(encoding="csv")", "1,1,1,5"), "tile 5 is in no tileset"},
        {mapWithData(R"(encoding="csv")", "1,-1,1,1"), "damaged"},
        {mapWithData(R"(encoding="base64")", "AQAA*AAA"), "damaged"},
        {mapWithData(zlib, "eJxjZIAAJgaGBhYgDQ=="), "damaged"},
        {mapWithData(zlib, "eNrtwQENAAAAwqD3T20ON6AAAAAAAAAAAADg3wAnEAAB"), "overlong"},
        {mapWithData(R"(encoding="base64" compression="zstd")", ""), "zstd"},
        {withTileset(R"(tilewidth="0" tileheight="8")", ""), "tile size"},
        {withTileset(tileSize + R"( spacing="-8")", ""), "spacing"},
        {withTileset(tileSize + R"( firstgid="0")", ""), "first GID"},
        {withTileset(tileSize, ""), "no picture"},
        {withTileset(tileSize, R"(<tile id="3"><image source="big.png" width="9" height="8"/></tile>)"),
         "larger than the tiles"},
        {withTileset(tileSize, R"(<image source="lost.png"/>)"), "lost.png"},
        {withTileset(tileSize, R"(<image source="a.png" width="999999" height="8"/>)"), "picture's size"},
        {withTileset(R"(source="bad.tmx")", ""), "not <tileset>"},
    };
    for (const auto& bad : cases) {
        // The same name is written again for each case, so every load has to read the file afresh.
        // The fixed name also lets the last case use the map itself as its tileset.
        const std::string path = assets.write("bad.tmx", bad.xml);
        const auto info = MapInfo::load("bad.tmx");
        ASSERT_FALSE(info) << bad.reason;
        // The failure names the map that was loaded, even where the reason is about another file,
        // such as lost.png.
        EXPECT_EQ(info.failure().file, path);
        EXPECT_THAT(info.failure().reason, HasSubstr(bad.reason));
    }
    EXPECT_EQ(MapInfo::load("missing.tmx").failure().file, assets.pathOf("missing.tmx"));
}

} // namespace
} // namespace engine
