/*
 * Runs races and menu walks on damaged copies of the assets and checks that the game carries on or
 * refuses the course, and that it logs each fault once. A test makes a copy, edits it, starts a
 * LogCapture and only then opens a Session, so that lines logged while loading are caught too.
 * Destruction runs the other way round: the session ends before the copy it reads from.
 */
#include "drive/damage_walk.h"
#include "drive/race_driver.h"
#include "drive/race_setup.h"
#include "engine/core/log.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

#include <array>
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
        // Reaches only files below images/hd; sounds and particles are rewritten through files().
        const std::string name = "images/hd/" + std::string(file);
        const std::string text = copy_.read(name);
        const std::string edited = std::regex_replace(text, std::regex(pattern), replacement);
        // A pattern that matches nothing fails the test, which would otherwise run on undamaged
        // assets and prove nothing. ASSERT_NE returns from this function only, so the caller still
        // goes on.
        ASSERT_NE(edited, text) << file << " has nothing like " << pattern;
        copy_.write(name, edited);
    }

    /// Gives every value of the key in a sheet the same text.
    void setEvery(std::string_view sheet, const std::string& key, const std::string& value) const
    {
        // The key and its string element must stand side by side, with no space between them. A
        // value that starts with a digit would be misread, as $1 followed by 5 can name group 15;
        // the values used here start with a brace.
        edit(sheet, "(<key>" + key + "</key><string>)[^<]*", "$1" + value);
    }

    SessionOptions options() const { return {{copy_.path(), ""}}; }
    const support::TempDir& files() const { return copy_; }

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

/// The checksum of an Ogg page, which is taken with its own field as zero.
std::uint32_t oggChecksum(std::string_view page)
{
    // Ogg's checksum starts at zero, takes the highest bit first and has no final inversion. A
    // single byte of 1 moves up to the top bit in seven steps; the eighth drops that bit and
    // leaves 0x04C11DB7.
    std::uint32_t sum = 0;
    for (const char byte : page) {
        sum ^= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 24U;
        for (int bit = 0; bit < 8; ++bit)
            sum = (sum & 0x8000'0000U) != 0 ? (sum << 1U) ^ 0x04C1'1DB7U : sum << 1U;
    }
    return sum;
}

/// Sets the rate in the first page of an Ogg Vorbis file, which holds only its identification header.
void setOggRate(std::string& ogg, std::uint32_t rate)
{
    constexpr std::size_t checksumAt = 22;
    // The page header takes 27 bytes and one more for the length of its single packet. In the
    // packet, the type, the name, the version and the channel count come before the rate: 1 + 6 +
    // 4 + 1 = 12 bytes.
    constexpr std::size_t rateAt = 28 + 12;
    // The search starts past the first page's own mark. Without a second page it gives npos, and
    // substr() then takes the whole file.
    const std::size_t pageEnd = ogg.find("OggS", 4);
    // Both fields are little-endian: a rate of 1 becomes the bytes 1, 0, 0, 0. The checksum covers
    // the rate and its own field, so the new rate and the zeros must be in place before the sum is
    // taken.
    for (std::size_t index = 0; index < 4; ++index) {
        ogg[rateAt + index] = static_cast<char>((rate >> (8 * index)) & 0xFFU);
        ogg[checksumAt + index] = 0;
    }
    const std::uint32_t sum = oggChecksum(std::string_view(ogg).substr(0, pageEnd));
    for (std::size_t index = 0; index < 4; ++index)
        ogg[checksumAt + index] = static_cast<char>((sum >> (8 * index)) & 0xFFU);
}

RaceRecord raceOn(const SessionOptions& options, int course)
{
    Session session(options, straightToRace(course));
    RaceDriver driver(session, goToCountdown(session));
    return driver.finish();
}

TEST(EditedAssets, KartFramesOfAbsurdSizesAreLeftOutOnceAndEveryRacerFinishes)
{
    // 1e30 fits in a float but is far beyond an int, and nan compares false with every bound, so a
    // check of the form "size > limit" would let it pass.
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
        // The edit changes every entry with that key, yet the sheet may take up just one line of
        // the log.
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
    // The first four cases take away the player's place: an emptied grid, a renamed object, and
    // coordinates far off the map in x and in y. The last one empties the goal group. A dot does
    // not match line breaks in this syntax, hence [\s\S]; the lazy *? stops at the first closing
    // tag, so $1$2 keeps the group and drops its objects.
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
        // A course that fails to load never gets to the countdown, which shows here as Stuck being
        // thrown.
        EXPECT_THROW(goToCountdown(session), Stuck);
        EXPECT_THAT(linesNaming(log, c.file), testing::ElementsAre(c.line));
    }
}

TEST(EditedAssets, AnAbsurdSoundOrAParticleDefinitionWithNoPictureIsNamedOnceAndTheRaceIsTheSame)
{
    constexpr int course = 8;
    // This race is over before the log is captured, so its lines do not mix with those checked
    // below.
    const RaceRecord undamaged = raceOn({{KARTWHEEL_ASSETS_DIR, ""}}, course);

    const EditedAssets edited;
    const support::TempDir& assets = edited.files();
    // The coin would decode to gigabytes at 1 Hz; the sparks of the electric lines come from this definition.
    std::string coin = assets.read("Sounds/coin.ogg");
    // With the checksum renewed the page stays valid, which leaves the rate as the one thing to
    // object to.
    setOggRate(coin, 1);
    assets.write("Sounds/coin.ogg", coin);
    // Key and string go together, since a key without a value would make the dictionary itself
    // malformed.
    const std::regex picture("<key>textureFileName</key>\\s*<string>[^<]*</string>");
    assets.write("Particles/aura.plist",
                 std::regex_replace(assets.read("Particles/aura.plist"), picture, ""));

    const LogCapture log;
    const RaceRecord record = raceOn(edited.options(), course);
    EXPECT_TRUE(record.haveAllFinished());
    // If no coin were taken, the race might never call for the damaged sound.
    EXPECT_GT(record.coins, 0);
    // The digests must agree although a sound and an effect are missing, so neither may feed back
    // into the race.
    EXPECT_EQ(record.digest.value, undamaged.digest.value);
    std::vector<std::string> said;
    for (const LogLine& line : log.lines())
        said.push_back(line.message);
    // These are all the lines of the race, in either order: one for each fault, however often a
    // coin is taken.
    EXPECT_THAT(
        said,
        testing::UnorderedElementsAre(
            assets.pathOf("Sounds/coin.ogg") + ": the sound's rate of 1 Hz is outside 1000 to 384000 Hz",
            assets.pathOf("Particles/aura.plist") + ": the particle definition names no picture"));
}

} // namespace
