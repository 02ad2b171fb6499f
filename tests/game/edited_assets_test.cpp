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

namespace {

/// The checksum of an Ogg page, which is taken with its own field as zero.
std::uint32_t oggChecksum(std::string_view page)
{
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
    constexpr std::size_t rateAt = 28 + 12;
    const std::size_t pageEnd = ogg.find("OggS", 4);
    for (std::size_t index = 0; index < 4; ++index) {
        ogg[rateAt + index] = static_cast<char>((rate >> (8 * index)) & 0xFFU);
        ogg[checksumAt + index] = 0;
    }
    const std::uint32_t sum = oggChecksum(std::string_view(ogg).substr(0, pageEnd));
    for (std::size_t index = 0; index < 4; ++index)
        ogg[checksumAt + index] = static_cast<char>((sum >> (8 * index)) & 0xFFU);
}

RaceRecord raceOn(const std::string& assets, int course)
{
    Session session({{assets, ""}}, straightToRace(course));
    RaceDriver driver(session, goToCountdown(session));
    return driver.finish();
}

TEST(EditedAssets, AnAbsurdSoundOrAParticleDefinitionWithNoPictureIsNamedOnceAndTheRaceIsTheSame)
{
    constexpr int course = 8;
    const RaceRecord undamaged = raceOn(KARTWHEEL_ASSETS_DIR, course);

    const support::TempDir assets;
    std::filesystem::copy(KARTWHEEL_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
    // The coin would decode to gigabytes at 1 Hz; the sparks of the electric lines come from this definition.
    std::string coin = assets.read("Sounds/coin.ogg");
    setOggRate(coin, 1);
    assets.write("Sounds/coin.ogg", coin);
    const std::regex picture("<key>textureFileName</key>\\s*<string>[^<]*</string>");
    assets.write("Particles/aura.plist",
                 std::regex_replace(assets.read("Particles/aura.plist"), picture, ""));

    const LogCapture log;
    const RaceRecord record = raceOn(assets.path(), course);
    EXPECT_TRUE(record.haveAllFinished());
    EXPECT_GT(record.coins, 0);
    EXPECT_EQ(record.digest.value, undamaged.digest.value);
    std::vector<std::string> said;
    for (const LogLine& line : log.lines())
        said.push_back(line.message);
    EXPECT_THAT(
        said,
        testing::UnorderedElementsAre(
            assets.pathOf("Sounds/coin.ogg") + ": the sound's rate of 1 Hz is outside 1000 to 384000 Hz",
            assets.pathOf("Particles/aura.plist") + ": the particle definition names no picture"));
}

} // namespace
