/*
 * Writes pictures and sprite sheets into the test's assets, loads them through the texture and
 * frame caches, and checks both the outcome and the log. Sound files must come back unchanged and
 * be shared. Broken ones must leave a visible placeholder and one log line, however often they are
 * asked for. Sheets refer to pictures by name, so a test writes the picture first unless its
 * absence is the point. A LogCapture is opened just before the steps whose messages are counted.
 */
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/files/property_list.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "support/gl_fixture.h"

using namespace engine;
using namespace support;
using testing::AllOf;
using testing::HasSubstr;

namespace {

class Loading : public GlFixture {
protected:
    // A failed ASSERT leaves this helper but not the calling test, which then goes on without the
    // picture.
    void writePicture(std::string_view name, const Image& image)
    {
        ASSERT_TRUE(image.savePng(assets.pathOf(name)));
    }

    // With no metadata the sheet names no picture, and the loader falls back to the sheet's own
    // name: "lonely.plist" looks for "lonely.png".
    void writeSheet(std::string_view name, const Dictionary& frames, const Dictionary& metadata = {})
    {
        assets.write(name, formatPropertyList(Dictionary{{"frames", frames}, {"metadata", metadata}}));
    }
};

TEST_F(Loading, APictureComesBackAsItWasSaved)
{
    // The row includes a half transparent and an empty pixel, so a loss of alpha on the way
    // through the file would show.
    const Image original = imageOf({"RGh", "B.W"});
    writePicture("a.png", original);

    const Result<Image> loaded = Image::load(assets.pathOf("a.png"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getWidth(), 3);
    EXPECT_TRUE(std::ranges::equal(loaded->getPixels(), original.getPixels()));
}

TEST_F(Loading, ABadPictureIsReportedOnceByItsPathAndShowsAPlaceholder)
{
    writePicture("good.png", Image(64, 64, ink::red));
    const std::string good = assets.read("good.png");
    assets.write("hd/empty.png", "");
    assets.write("hd/text.png", "this is certainly not a picture");
    // Half of a real PNG still begins like one, so it must be reported as damaged and not as some
    // other kind of file.
    assets.write("hd/cut.png", good.substr(0, good.size() / 2));
    // One pixel over the limit on one side is enough to be refused, and the single row keeps the
    // file small.
    writePicture("hd/huge.png", Image(Image::maxSide + 1, 1));
    Files::get().setSearchPaths({"hd"});

    // A missing file names where it was looked for first, not the asset folder.
    const std::pair<std::string, std::string> cases[] = {
        {"missing.png",
         assets.pathOf("hd/missing.png") + ": no such file, nor " + assets.pathOf("missing.png")},
        {"empty.png", assets.pathOf("hd/empty.png") + ": not a PNG"},
        {"text.png", assets.pathOf("hd/text.png") + ": not a PNG"},
        {"cut.png", assets.pathOf("hd/cut.png") + ": the picture is damaged"},
        {"huge.png", assets.pathOf("hd/huge.png") + ": the picture is larger than"},
        // There, but no file that can be read.
        {"/dev/zero", "/dev/zero: not a regular file"},
    };
    for (const auto& [file, message] : cases) {
        // A fresh capture for each file keeps its count apart from the messages of the files
        // before it.
        const LogCapture log;
        // The shown sprite holds the placeholder, so removeUnused() below may not drop it, and the
        // load that follows must find it without trying the file again.
        const Sprite* sprite = showAt(Sprite::createFromFile(file));
        ASSERT_NE(sprite, nullptr) << file;
        EXPECT_TRUE(TextureCache::get().isPlaceholder(sprite->getTexture()));
        EXPECT_EQ(TextureCache::get().load(file), sprite->getTexture());
        step();
        TextureCache::get().removeUnused();
        EXPECT_EQ(TextureCache::get().load(file), sprite->getTexture());
        // The file was asked for three times by now, once by the sprite and twice directly, yet
        // just the first may log.
        ASSERT_EQ(log.lines().size(), 1U) << log.text();
        EXPECT_THAT(log.text(), HasSubstr(message));
    }
    // Magenta and black squares, which no picture of the game has.
    const Image frame = draw();
    EXPECT_THAT(pixelAt(frame, 0, 0), isColor({0, 0, 0}));
    EXPECT_THAT(pixelAt(frame, 8, 0), isColor({255, 0, 255}));
}

TEST_F(Loading, TheCacheSharesATextureUntilNothingElseHoldsIt)
{
    writePicture("hd/used.png", Image(5, 3));
    writePicture("hd/idle.png", Image(1, 1));
    Files::get().setSearchPaths({"hd"});
    TextureCache& cache = TextureCache::get();

    // Showing the sprite keeps this texture in use. "idle.png" is loaded below without a holder,
    // so the two differ in nothing but that.
    const Texture* used = show(Sprite::createFromFile("used.png"))->getTexture();
    EXPECT_EQ(used->getSize(), (Size{5, 3}));
    // The name with its folder and the name found through the search path lead to the same file,
    // so they must share one texture.
    EXPECT_EQ(cache.load("hd/used.png"), used);
    ASSERT_NE(cache.load("idle.png"), nullptr);

    // Lets a frame pass before the clean-up, so that the cache is the last holder of the idle
    // texture.
    step();
    cache.removeUnused();
    EXPECT_EQ(cache.find("used.png"), used);
    EXPECT_EQ(cache.find("idle.png"), nullptr);
    // Loading after the removal must put the texture back into the cache. Its address is not
    // compared with the old one, as memory may be reused.
    Texture* reloaded = cache.load("idle.png");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(cache.find("idle.png"), reloaded);
}

TEST_F(Loading, SixteenBitTexturesKeepFourBitsAChannel)
{
    writePicture("coarse.png", Image(3, 3, {40, 100, 250, 255}));
    writePicture("fine.png", Image(3, 3, {40, 100, 250, 255}));
    // Applies to loads that name no format, so "coarse.png" gets 4 bits a channel while "fine.png"
    // asks for 8 explicitly.
    TextureCache::get().setDefaultPixelFormat(PixelFormat::Rgba4444);
    showAt(Sprite::createFromFile("coarse.png"));
    showAt(Sprite::createFromTexture(TextureCache::get().load("fine.png", PixelFormat::Rgba8888)), {3, 0});

    const Image frame = draw();
    // Four bits give 16 levels that are 17 apart: 40 is nearest to 2 * 17 = 34, 100 to 6 * 17 =
    // 102, and 250 to 15 * 17 = 255. The tolerance is 0, and columns 2 and 3 are the neighbouring
    // edges of the two pictures.
    EXPECT_THAT(pixelAt(frame, 2, 0), isColor({34, 102, 255}, 0));
    EXPECT_THAT(pixelAt(frame, 3, 0), isColor({40, 100, 250}, 0));
}

TEST_F(Loading, ASheetGivesItsFramesInEitherFormat)
{
    writePicture("sheets/old.png", Image(8, 8));
    // A rotated frame lies on its side in the sheet. This one of 5 by 2 covers 2 by 5 pixels
    // there, from (6, 2) to (8, 7), and so fits the 8 by 8 picture; unrotated it would reach
    // column 11.
    writeSheet("sheets/old.plist", {{"a", Dictionary{{"frame", "{{6,2},{5,2}}"},
                                                     {"rotated", true},
                                                     {"offset", "{-0.5, 1}"},
                                                     {"sourceSize", "{8,4}"}}}});
    // The same frame under the other set of keys. The picture name in the metadata is taken
    // relative to the sheet's folder, so both sheets must end at one texture.
    writeSheet("sheets/new.plist",
               {{"b", Dictionary{{"textureRect", "{{6,2},{5,2}}"},
                                 {"textureRotated", true},
                                 {"spriteOffset", "{-0.5, 1}"},
                                 {"spriteSourceSize", "{8,4}"}}}},
               {{"format", 3}, {"textureFileName", "old.png"}});
    SpriteFrameCache& cache = SpriteFrameCache::get();
    ASSERT_TRUE(cache.loadSheet("sheets/old.plist"));
    ASSERT_TRUE(cache.loadSheet("sheets/new.plist"));

    for (const char* name : {"a", "b"}) {
        const SpriteFrame* frame = cache.find(name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getLayout(), (FrameLayout{{6, 2, 5, 2}, true, {-0.5F, 1}, {8, 4}}));
        EXPECT_EQ(frame->getTexture(), TextureCache::get().find("sheets/old.png"));
    }
}

TEST_F(Loading, AFrameThatNoPictureCouldShowIsLeftOutAndReportedOnceByItsSheet)
{
    writePicture("sheet.png", Image(8, 8));
    // Builds a frame from its rectangle and, where a case needs them, further entries that spoil
    // it.
    const auto framed = [](std::string_view rect, Dictionary more = {}) {
        more.set("frame", std::string(rect));
        return more;
    };
    const std::string whole =
        "has a whole size that is smaller than its rectangle or larger than a picture can be";
    // The picture is 8 by 8. A height of 7 from row 2 ends at 9, and so does a rotated width of 7.
    // Whole sizes fail first on absurd values: 8193 is beyond any picture, while 8192 passes that
    // check and is then larger than this one. NaN compares false with everything, so tests for too
    // small or too large alone would let it through. A 3 wide frame in a 4 wide whole has 0.5 to
    // spare on each side, so an offset of 1.5 puts it a full pixel outside.
    const struct {
        Dictionary frame;
        std::string reason;
    } cases[] = {
        {framed("{{1,2},{3}}"), "has no valid rectangle"},
        {framed("{{1,2},{-3,4}}"), "has no valid rectangle"},
        {framed("{{1,2},{3,7}}"), "reaches outside the picture"},
        {framed("{{1,2},{7,3}}", {{"rotated", true}}), "reaches outside the picture"},
        {framed("{{1,2},{3,4}}", {{"sourceSize", "{1e30,1e30}"}}), whole},
        {framed("{{1,2},{3,4}}", {{"sourceSize", "{1e6,1e6}"}}), whole},
        {framed("{{1,2},{3,4}}", {{"sourceSize", "{8193,8}"}}), whole},
        {framed("{{1,2},{3,4}}", {{"sourceSize", "{0,0}"}}), whole},
        {framed("{{1,2},{3,4}}", {{"sourceSize", "{nan,nan}"}}), whole},
        {framed("{{1,2},{3,4}}", {{"sourceSize", "{2,4}"}}), whole},
        {framed("{{1,2},{3,4}}", {{"sourceSize", "{9,8}"}}), "is larger as a whole than the picture"},
        {framed("{{1,2},{3,4}}", {{"sourceSize", "{8,8192}"}}), "is larger as a whole than the picture"},
        {framed("{{1,2},{3,4}}", {{"offset", "{1e30,1e30}"}}), "is trimmed from outside its whole picture"},
        {framed("{{1,2},{3,4}}", {{"offset", "{1.5,0}"}, {"sourceSize", "{4,4}"}}),
         "is trimmed from outside its whole picture"},
    };
    SpriteFrameCache& cache = SpriteFrameCache::get();
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        // The frame cache outlives each pass, so the file and frame names carry the index.
        // Otherwise a good frame from an earlier sheet could answer for a later one.
        const std::string file = "sheet" + std::to_string(index) + ".plist";
        const std::string good = file + "/good";
        const std::string bad = file + "/bad";
        writeSheet(file, {{good, Dictionary{{"frame", "{{0,0},{1,1}}"}}}, {bad, cases[index].frame}},
                   {{"format", 2}, {"textureFileName", "sheet.png"}});
        const LogCapture log;
        const Result<void> outcome = cache.loadSheet(file);
        ASSERT_FALSE(outcome) << file;
        EXPECT_EQ(outcome.failure().message(), file + ": the frame " + bad + " " + cases[index].reason)
            << outcome.failure().message();
        // The second attempt must fail again but add no line, which the count below checks.
        EXPECT_FALSE(cache.loadSheet(file));
        EXPECT_EQ(log.lines().size(), 1U) << log.text();

        // The others are there, and the one left out stands on a square of its own.
        ASSERT_NE(cache.find(good), nullptr) << file;
        EXPECT_EQ(cache.find(bad), nullptr) << file;
        // The failed frame can still be asked for by name and gives a sprite of 64 by 64, with a
        // texture other than the sheet's.
        const Sprite* placeholder = Sprite::createFromFrameName(bad);
        ASSERT_NE(placeholder, nullptr);
        EXPECT_NE(placeholder->getTexture(), cache.find(good)->getTexture());
        EXPECT_EQ(placeholder->getContentSize(), (Size{64, 64}));
    }
}

TEST_F(Loading, ASheetSaysInOneLineHowManyFramesItLeftOut)
{
    writePicture("sheet.png", Image(8, 8));
    // One sound frame and three bad ones. The message names the first bad one, "a", and counts the
    // remaining two.
    Dictionary frames{{"kept", Dictionary{{"frame", "{{0,0},{1,1}}"}}}};
    for (const char* name : {"a", "b", "c"})
        frames.set(name, Dictionary{{"frame", "{{0,0},{1,1}}"}, {"sourceSize", "{1e30,1e30}"}});
    writeSheet("three.plist", frames, {{"format", 2}, {"textureFileName", "sheet.png"}});
    const LogCapture log;
    EXPECT_FALSE(SpriteFrameCache::get().loadSheet("three.plist"));
    ASSERT_EQ(log.lines().size(), 1U) << log.text();
    EXPECT_THAT(log.text(), AllOf(HasSubstr("three.plist: the frame a "), HasSubstr("and 2 other frames")));
}

TEST_F(Loading, AFrameMayBeTrimmedToTheEdgeOfItsWholeAndAsLargeAsItsPicture)
{
    writePicture("sheet.png", Image(8, 8));
    // A 3 by 4 frame in a 4 by 5 whole has 0.5 to spare on each side. The offset of 1 goes half a
    // pixel beyond that and is accepted as rounding. The 2 by 2 frame in an 8 by 8 whole has 3 to
    // spare, and its offset of 3 touches the edge exactly.
    writeSheet(
        "edges.plist",
        {{"rounded", Dictionary{{"frame", "{{1,2},{3,4}}"}, {"offset", "{1,-1}"}, {"sourceSize", "{4,5}"}}},
         {"largest", Dictionary{{"frame", "{{0,0},{2,2}}"}, {"offset", "{3,-3}"}, {"sourceSize", "{8,8}"}}}},
        {{"format", 2}, {"textureFileName", "sheet.png"}});
    const LogCapture log;
    ASSERT_TRUE(SpriteFrameCache::get().loadSheet("edges.plist")) << log.text();
    ASSERT_NE(SpriteFrameCache::get().find("largest"), nullptr);
    EXPECT_EQ(SpriteFrameCache::get().find("largest")->getOriginalSize(), (Size{8, 8}));
    EXPECT_NE(SpriteFrameCache::get().find("rounded"), nullptr);
}

TEST_F(Loading, ASheetWhosePictureIsLostHasItsFramesOnAPlaceholder)
{
    const LogCapture quiet;
    // The rotated frame of 10 by 200 takes 200 columns and 10 rows from row 20, so it ends at row
    // 30. The width of 300 comes from the other frame, and the height stays at the usual 64.
    writeSheet("lonely.plist", {{"wide", Dictionary{{"frame", "{{0,0},{300,10}}"}}},
                                {"turned", Dictionary{{"frame", "{{0,20},{10,200}}"}, {"rotated", true}}}});
    // A lost picture is no failure of the sheet: it loads, and its frames keep their names and
    // places on the placeholder.
    ASSERT_TRUE(SpriteFrameCache::get().loadSheet("lonely.plist"));
    const SpriteFrame* wide = SpriteFrameCache::get().find("wide");
    ASSERT_NE(wide, nullptr);
    const Texture* placeholder = wide->getTexture();
    EXPECT_TRUE(TextureCache::get().isPlaceholder(placeholder));
    EXPECT_EQ(TextureCache::get().load("lonely.png"), placeholder);
    // Wide enough for every frame, and never smaller than it was.
    EXPECT_EQ(placeholder->getSize(), (Size{300, 64}));
    EXPECT_EQ(Sprite::createFromFrameName("turned")->getTexture(), placeholder);
}

TEST_F(Loading, OnceASheetHasFailedAFrameThatNoSheetHasIsAPlaceholder)
{
    // While no sheet has failed, an unknown name gives no sprite. The same call after the failure
    // below gives a placeholder, so this line must come first.
    EXPECT_EQ(Sprite::createFromFrameName("button.png"), nullptr);

    const LogCapture log;
    assets.write("buttons.plist", "garbage");
    EXPECT_FALSE(SpriteFrameCache::get().loadSheet("buttons.plist"));
    const Sprite* button = Sprite::createFromFrameName("button.png");
    const Sprite* other = Sprite::createFromFrameName("other.png");
    ASSERT_TRUE(button && other);
    EXPECT_EQ(button->getContentSize(), (Size{64, 64}));
    // Each missing name gets a frame of its own, which stays in the cache, so code that compares
    // frames can still tell two lost ones apart.
    EXPECT_TRUE(button->isShowingFrame(SpriteFrameCache::get().find("button.png")));
    EXPECT_FALSE(other->isShowingFrame(SpriteFrameCache::get().find("button.png")));
    EXPECT_EQ(Sprite::createFromFrameName("button.png")->getTexture(), button->getTexture());
    EXPECT_THAT(log.text(),
                AllOf(HasSubstr("buttons.plist"), HasSubstr("button.png"), HasSubstr("other.png")));
}

} // namespace
