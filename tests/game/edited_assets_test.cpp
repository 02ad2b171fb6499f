#include "drive/damage_walk.h"
#include "drive/race_driver.h"
#include "drive/race_setup.h"
#include "engine/core/log.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

using namespace engine;
using namespace drive;
using testing::HasSubstr;

namespace {

/// A copy of the baked assets, in which a file is edited as a person with a text editor would.
class EditedAssets {
public:
    EditedAssets()
    {
        std::filesystem::copy(KARTWHEEL_ASSETS_DIR, copy_.path(), std::filesystem::copy_options::recursive);
    }

    /// Rewrites what `pattern` matches everywhere in the file.
    void edit(std::string_view file, const std::string& pattern, const std::string& replacement) const
    {
        const std::string name = "images/hd/" + std::string(file);
        const std::string text = copy_.read(name);
        const std::string edited = std::regex_replace(text, std::regex(pattern), replacement);
        ASSERT_NE(edited, text) << file << " has nothing like " << pattern;
        copy_.write(name, edited);
    }

    /// Gives every value of the key in a sheet the same text.
    void setEvery(std::string_view sheet, const std::string& key, const std::string& value) const
    {
        edit(sheet, "(<key>" + key + "</key><string>)[^<]*", "$1" + value);
    }

    SessionOptions options() const { return {{copy_.path(), ""}}; }

private:
    support::TempDir copy_;
};

/// Every line that names the file.
std::vector<std::string> linesNaming(const LogCapture& log, std::string_view file)
{
    std::vector<std::string> naming;
    for (const LogLine& line : log.lines()) {
        if (line.message.find(file) != std::string::npos)
            naming.push_back(line.message);
    }
    return naming;
}

TEST(EditedAssets, KartFramesOfAbsurdSizesAreLeftOutOnceAndEveryRacerFinishes)
{
    const std::pair<std::string, std::string> edits[] = {
        {"sourceSize", "{1e30,1e30}"}, {"sourceSize", "{1e6,1e6}"},   {"sourceSize", "{0,0}"},
        {"sourceSize", "{nan,nan}"},   {"sourceSize", "{8192,8192}"}, {"offset", "{1e30,1e30}"},
    };
    for (const auto& [key, value] : edits) {
        SCOPED_TRACE(key + " " + value);
        const EditedAssets assets;
        assets.setEvery("player.plist", key, value);

        const LogCapture log;
        Session session(assets.options(), straightToRace(1));
        RaceDriver driver(session, goToCountdown(session));
        EXPECT_NO_THROW(driver.finish());
        EXPECT_TRUE(driver.getRecord().haveAllFinished());
        EXPECT_THAT(linesNaming(log, "player.plist"),
                    testing::ElementsAre(HasSubstr("frames cannot be shown")));
    }
}

TEST(EditedAssets, ControlsOfAbsurdSizesStandOnPlaceholdersThatCanStillBePressed)
{
    const std::pair<std::string, std::string> edits[] = {{"sourceSize", "{1e30,1e30}"},
                                                         {"offset", "{1e30,1e30}"}};
    for (const auto& [key, value] : edits) {
        SCOPED_TRACE(key + " " + value);
        const EditedAssets assets;
        assets.setEvery("controlls_and_others.plist", key, value);

        const LogCapture log;
        const WalkRecord record = walkEverywhere(assets.options(), 1);
        EXPECT_TRUE(record.finished);
        EXPECT_EQ(linesNaming(log, "controlls_and_others.plist").size(), 1U) << log.text();
    }
}

TEST(EditedAssets, ACourseWithNobodyOnItsGridOrNoGoalCannotBeLoadedAndSaysWhyInOneLine)
{
    const struct {
        std::string file, pattern, replacement, line;
    } cases[] = {
        {"1_1_start.tmx", R"((<objectgroup name="start_position">)[\s\S]*?(</objectgroup>))", "$1$2",
         "1_1_start.tmx: the starting grid has no place on the map for the player"},
        {"1_1_start.tmx", R"(name="player")", R"(name="nobody")",
         "1_1_start.tmx: the starting grid has no place on the map for the player"},
        {"1_1_start.tmx", R"(name="player" x="\d+")", R"(name="player" x="1000000000")",
         "1_1_start.tmx: the starting grid has no place on the map for the player"},
        {"1_1_start.tmx", R"((name="player" x="\d+") y="\d+")", R"($1 y="-5000")",
         "1_1_start.tmx: the starting grid has no place on the map for the player"},
        {"1_1_goal.tmx", R"((<objectgroup name="goal">)[\s\S]*?(</objectgroup>))", "$1$2",
         "1_1_goal.tmx: no map of the course has a goal line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const EditedAssets assets;
        assets.edit(c.file, c.pattern, c.replacement);

        const LogCapture log;
        Session session(assets.options(), straightToRace(1));
        EXPECT_THROW(goToCountdown(session), Stuck);
        EXPECT_THAT(linesNaming(log, c.file), testing::ElementsAre(c.line));
    }
}

} // namespace
