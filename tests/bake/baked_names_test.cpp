#include "bake/core/files.h"

#include <gmock/gmock.h>
#include <regex>
#include <set>

namespace bake {
namespace {

const Path assets = KARTWHEEL_ASSETS_DIR;
const Path images = assets / "images/hd";

/// The names that quoted texts of the files give, by the first group of the pattern.
std::set<std::string> namesIn(const std::vector<Path>& files, const std::regex& pattern)
{
    std::set<std::string> names;
    for (const Path& file : files) {
        const std::string text = readFile(file);
        for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern);
             match != std::sregex_iterator(); ++match)
            names.insert((*match)[1]);
    }
    return names;
}

/// Every frame of every baked sheet.
std::set<std::string> bakedFrames()
{
    return namesIn(filesBelow(images, ".plist"), std::regex(R"(<key>([^<]+\.png)</key>\s*<dict>)"));
}

bool isBaked(const std::string& name, const std::set<std::string>& frames)
{
    return frames.contains(name) || exists(images / name) || exists(assets / name);
}

// A sprite asks for its frame by name and shows nothing when no sheet has it, so a picture that is renamed
// or dropped from the content would leave a hole in a screen without a word.
TEST(BakedNames, EveryPictureSoundAndEffectThatTheGameNamesIsBaked)
{
    std::vector<Path> code = filesBelow(KARTWHEEL_SOURCE_DIR, ".cpp");
    const std::vector<Path> headers = filesBelow(KARTWHEEL_SOURCE_DIR, ".h");
    code.insert(code.end(), headers.begin(), headers.end());
    const std::set<std::string> named =
        namesIn(code, std::regex(R"re("([A-Za-z0-9_./-]+\.(png|plist|ogg|fsh|vsh))")re"));
    ASSERT_GT(named.size(), 200U);

    const std::set<std::string> frames = bakedFrames();
    for (const std::string& name : named)
        EXPECT_TRUE(isBaked(name, frames)) << name << " is named in the code but not baked";
}

TEST(BakedNames, EveryParticleDefinitionHasItsPicture)
{
    const std::vector<Path> definitions = filesBelow(assets / "Particles", ".plist");
    EXPECT_EQ(definitions.size(), 7U);
    for (const Path& definition : definitions) {
        const std::set<std::string> pictures =
            namesIn({definition}, std::regex(R"(<key>textureFileName</key>\s*<string>([^<]+)</string>)"));
        ASSERT_EQ(pictures.size(), 1U) << definition;
        EXPECT_TRUE(exists(images / *pictures.begin())) << definition;
    }
}

} // namespace
} // namespace bake
