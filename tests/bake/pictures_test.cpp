/*
 * Bakes pictures from small SVG sources in a temporary folder and checks the pixels, the files and
 * the faults that result. The fixture writes sources below art, plans jobs from them and runs
 * these into assets, so a test can bake, change a source and bake again. Families, shared drawings
 * and sheet packing are also tested directly, without jobs.
 */
#include "bake/core/runner.h"
#include "bake/pictures/picture.h"
#include "bake/pictures/picture_jobs.h"
#include "bake/pictures/sheet.h"

#include <cstdio>
#include <gmock/gmock.h>
#include <stdexcept>
#include <unistd.h>

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

// The width is text so that a template can put a placeholder such as {{width}} there. The height
// stays 4.
std::string svg(const std::string& body, const std::string& side = "4")
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + side + R"(" height="4">)" + body + "</svg>";
}

class PictureBake : public testing::Test {
protected:
    ~PictureBake() override { remove_all(root); }

    // The job list is planned anew on every call, so a later bake can skip work only by what the
    // earlier one left on disk.
    BakeResult bake(const std::string& version = "1") const
    {
        Jobs jobs;
        addPictureJobs(jobs, art);
        return runJobs(jobs, assets, version);
    }

    /// Every fault, whether it is found while planning the jobs or while running them.
    std::vector<std::string> errors() const
    {
        // A fault in planning is thrown and ends the bake, so it comes back as a list of one;
        // faults in running jobs come back in the result.
        try {
            return bake().errors;
        } catch (const std::exception& failure) {
            return {failure.what()};
        }
    }

    static Path makeRoot()
    {
        std::string pattern = (Path(testing::TempDir()) / "bake_XXXXXX").string();
        // mkdtemp writes the name it chose over the X's in the pattern, which is therefore the
        // path to return.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no folder can be made in " + testing::TempDir());
        return pattern;
    }

    // Its own folder, since bakes of other checkouts may be running beside it.
    const Path root = makeRoot();
    const Path art = root / "art";
    const Path assets = root / "assets";
    const Path images = assets / imageFolder;
};

TEST_F(PictureBake, AFamilyFillsItsTemplateOnceForEachRow)
{
    // The rectangle is wider than either picture, so the last column shows that the width was
    // filled in: column 2 for hot, 3 wide, and column 4 for cold, 5 wide.
    writeFile(art / "tile.svg", svg(R"(<rect width="9" height="4" fill="{{colour}}"/>)", "{{width}}"));
    writeFile(art / "tile.table", "name | colour | width\n# a comment\nhot | red | 3\ncold | #00f | 5\n");

    const std::vector<Picture> pictures = readPictures(art / "tile.svg", art);

    ASSERT_EQ(pictures.size(), 2U);
    EXPECT_EQ(pictures[1].name, "cold.png");
    EXPECT_EQ(pictures[0].svg.render().at(2, 0), red);
    EXPECT_EQ(pictures[1].svg.render().at(4, 0), blue);
    EXPECT_EQ(pictures[1].svg.render().width(), 5);
}

TEST_F(PictureBake, ASharedDrawingKeepsItsOwnReferences)
{
    // Three drawings have an id "part", and each reference must find the one of its own file. Red
    // from a.svg fills columns 0 and 1, blue from b.svg column 2, and column 3 stays empty. Paths
    // start at the art folder, even in a drawing that lies in shared itself.
    writeFile(art / "shared/a.svg",
              svg(R"(<rect id="part" width="2" height="4" fill="red"/>)"
                  R"(<g id="whole"><use href="#part"/><use href="shared/b.svg#part"/></g>)"));
    writeFile(art / "shared/b.svg", svg(R"(<rect id="part" x="2" width="1" height="4" fill="blue"/>)"));

    const Image image = Svg(svg(R"(<g id="part"/><use href="shared/a.svg#whole"/>)"), "test", art).render();

    EXPECT_EQ(image.at(0, 0), red);
    EXPECT_EQ(image.at(2, 0), blue);
    EXPECT_EQ(image.at(3, 0), Pixel());
}

TEST_F(PictureBake, OnlyWhatChangedIsBakedAgainAndWhatIsGoneIsRemoved)
{
    writeFile(art / "shared/a.svg", svg(R"(<g id="part"/>)"));
    writeFile(art / "files/user.svg", svg(R"(<use href="shared/a.svg#part"/>)"));
    writeFile(art / "sheets/hud/plain.svg", svg(""));
    writeFile(images / "foreign.png", "not ours");
    // Two jobs: the picture user and the sheet hud.
    EXPECT_EQ(bake().jobsRun, 2);
    EXPECT_EQ(bake().jobsRun, 0);

    // Only user draws from shared/a.svg, so the sheet is left alone.
    writeFile(art / "shared/a.svg", svg(R"(<rect id="part"/>)"));
    EXPECT_EQ(bake().jobsRun, 1);
    // A lost output is reason enough to run a job again, though no source has changed. A new
    // version, below, runs both.
    remove(images / "hud.plist");
    EXPECT_EQ(bake().jobsRun, 1);
    EXPECT_EQ(bake("2").jobsRun, 2);

    remove(art / "files/user.svg");
    EXPECT_THAT(bake("2").errors, IsEmpty());
    // The baked user picture goes with its source, but the foreign file stays, since no job made
    // it.
    EXPECT_THAT(filesBelow(images),
                ElementsAre(images / "foreign.png", images / "hud.plist", images / "hud.png"));
}

TEST_F(PictureBake, ABrokenSourceIsNamedEveryTime)
{
    const struct {
        const char* file;
        std::string text;
        const char* problem;
    } cases[] = {
        {"files/bad.svg", svg("<g>"), "XML"},
        {"files/bad.svg", svg("", "2049"), "2048"},
        {"files/bad.svg", svg("{{colour}}"), "{{colour}}"},
        {"files/bad.svg", svg(R"(<use href="#nothing"/>)"), "#nothing"},
        {"files/bad.svg", svg(R"(<use href="shared/lost.svg#a"/>)"), "shared/lost.svg"},
        {"files/good.table", "name | colour\nshort\n", "line 2"},
        {"files/twin/good.svg", svg(""), "good.png"},
        {"sheets/hud/twin/frame.svg", svg(""), "frame.png"},
    };
    // These two sound sources stay throughout. The table and the twin cases need them as partners,
    // since a twin is at fault only for giving the same output name as another picture.
    writeFile(art / "files/good.svg", svg(""));
    writeFile(art / "sheets/hud/frame.svg", svg(""));
    for (const auto& broken : cases) {
        writeFile(art / broken.file, broken.text);
        // The second attempt shows that a failed bake is not taken for done. Once the source is
        // removed, nothing of the fault may remain.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT(errors(), ElementsAre(AllOf(HasSubstr(broken.file), HasSubstr(broken.problem))));
        remove(art / broken.file);
        EXPECT_THAT(errors(), IsEmpty());
    }
}

TEST(Sheet, EachFrameLiesWhereItsListSaysInsideABorderOfItsOwnEdge)
{
    const std::map<std::string, Image> frames = {{"a.png", Image(70, 30, red)},
                                                 {"b.png", Image(20, 50, blue)}};
    const Sheet sheet = packSheet(frames, "sheet.png").value();

    for (const auto& [name, image] : frames) {
        const std::string& list = sheet.propertyList;
        int left = 0, top = 0, width = 0, height = 0;
        // Reads the first rectangle after the frame's name, as left, top, width and height.
        ASSERT_EQ(std::sscanf(&list[list.find("{{", list.find(name))], "{{%d,%d},{%d,%d}}", &left, &top,
                              &width, &height),
                  4);
        EXPECT_EQ(std::pair(width, height), std::pair(image.width(), image.height()));
        // The border is one pixel wide and repeats the frame's edge. It is checked at two opposite
        // corners, and one pixel further right the sheet must be empty.
        EXPECT_EQ(sheet.texture.at(left - 1, top - 1), image.at(0, 0));
        EXPECT_EQ(sheet.texture.at(left + width, top + height), image.at(0, 0));
        EXPECT_EQ(sheet.texture.at(left + width + 1, top + height), Pixel());
    }
    // Side by side or stacked, these two need 2200 pixels in one direction. packSheet then gives
    // no sheet.
    EXPECT_FALSE(packSheet({{"a.png", Image(1100, 1100)}, {"b.png", Image(1100, 1100)}}, "sheet.png"));
}

} // namespace
} // namespace bake
