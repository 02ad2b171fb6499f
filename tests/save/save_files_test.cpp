/*
 * Tests how the four save files and the coins survive missing, damaged, unreadable and mistyped
 * contents and failing writes. A test typically changes the contents in memory, writes them,
 * disturbs the disk or the files, and reads again through readKartStatus or a restart. The table
 * of files pairs each name with its accessor and its writer, so that one loop puts all four
 * through the same trouble.
 */
#include "engine/core/log.h"
#include "engine/files/file_io.h"
#include "save/player_status_fixture.h"
#include "save/saved_progress.h"

#include <fcntl.h>
#include <fmt/printf.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <vector>

using namespace engine;
using namespace kart;

namespace {

using SaveFiles = PlayerStatusFixture;

// The name must belong to the same contents as the two member pointers beside it, since tests
// change through one and check the other.
const struct {
    std::string name;
    Dictionary& (PlayerStatus::*contents)();
    bool (PlayerStatus::*write)();
} files[] = {
    {"equipment.xml", &PlayerStatus::getEquipmentDict, &PlayerStatus::writeToFileEquipmentDict},
    {"power.xml", &PlayerStatus::getPowerDict, &PlayerStatus::writeToFilePowerDict},
    {"accmulate.xml", &PlayerStatus::getAccmulateDict, &PlayerStatus::writeToFileAccmulateDict},
    {"purchase_data.xml", &PlayerStatus::getPurchaseDataDict, &PlayerStatus::writeToFilePurchaseDataDict},
};

TEST_F(SaveFiles, TheFirstLaunchHoldsTheDefaultsAndWritesNothing)
{
    EXPECT_EQ(status().getEquipmentDict(), equipment());
    EXPECT_EQ(status().getPowerDict(), parameters("0", "0", "0", "0"));
    EXPECT_EQ(status().getAccmulateDict(), parameters("0", "0", "0", "0"));
    for (const auto& [category, items] : status().getCategoryDict()) {
        for (const auto& [index, part] : items)
            EXPECT_EQ(status().owns(part), index == 0) << part.itemCode;
    }
    // The defaults above exist in memory alone: asking for them must not create a file.
    EXPECT_TRUE(std::filesystem::is_empty(saves.path()));
}

TEST_F(SaveFiles, OnlyWhatWasWrittenSurvivesAReload)
{
    status().equip(item(ItemCategory::Tire, "tire1"));
    ASSERT_TRUE(status().writeToFileEquipmentDict());
    status().equip(item(ItemCategory::Body, "body1"));

    // Reading again throws away what is only in memory, so the body goes back to the normal one
    // while the saved tyre stays.
    status().readKartStatus();
    EXPECT_EQ(status().getEquipmentDict(), equipment("tire1"));
}

TEST_F(SaveFiles, AnEmptyFileIsRefilledAndWrittenByItsFirstReader)
{
    startWith("equipment.xml", {});
    status();
    // Loading an empty file does not touch it. Only the first question about a part fills in the
    // defaults and saves them.
    EXPECT_TRUE(onDisk("equipment.xml").empty());

    EXPECT_EQ(status().getEquippedCode(ItemCategory::Body), "normal_body");
    EXPECT_EQ(onDisk("equipment.xml"), equipment());
}

/// While it lives, the process can open no more files, as when it has run out of descriptors.
class NoFreeDescriptors {
public:
    NoFreeDescriptors()
    {
        getrlimit(RLIMIT_NOFILE, &old_);
        rlimit few = old_;
        // A lower limit is reached after few opens. The minimum keeps the limit from being raised
        // where it is already below 256.
        few.rlim_cur = std::min<rlim_t>(old_.rlim_cur, 256);
        setrlimit(RLIMIT_NOFILE, &few);
        // Opens until the system refuses and returns a negative number, which ends the loop and is
        // not stored.
        for (int taken = 0; (taken = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            taken_.push_back(taken);
    }
    ~NoFreeDescriptors()
    {
        // Gives back the descriptors before the old limit, which was saved in the constructor.
        for (const int taken : taken_)
            ::close(taken);
        setrlimit(RLIMIT_NOFILE, &old_);
    }
    // A copy would close the same descriptors a second time, by then perhaps in use for other
    // files.
    NoFreeDescriptors(const NoFreeDescriptors&) = delete;
    NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

private:
    rlimit old_{};
    std::vector<int> taken_;
};

TEST_F(SaveFiles, ADamagedFileIsKeptAsideAndCostsOnlyItsOwnContents)
{
    for (const auto& damaged : files) {
        SCOPED_TRACE(damaged.name);
        // All four files are marked and written anew for each damaged one, so the mark shows
        // afterwards which contents came from disk.
        for (const auto& file : files) {
            (status().*file.contents)().set("mark", "kept");
            (status().*file.write)();
        }
        // Cuts the file off after 200 characters, which leaves its list unclosed.
        const std::string cutOff = saves.read(damaged.name).substr(0, 200);
        saves.write(damaged.name, cutOff);

        const LogCapture log;
        status().readKartStatus();
        // The second reading must neither report the damage again, as the single log line shows,
        // nor lose the contents of the other files.
        status().readKartStatus();
        // The addresses tell whether both references mean the same row of the table.
        for (const auto& file : files)
            EXPECT_EQ((status().*file.contents)().contains("mark"), &file != &damaged) << file.name;
        EXPECT_GE((status().*damaged.contents)().size(), 4U);
        EXPECT_EQ(log.lines().size(), 1U);

        // Writing fresh contents must leave the set-aside copy as it was, byte for byte.
        EXPECT_TRUE((status().*damaged.write)());
        EXPECT_EQ(saves.read(damaged.name + ".damaged"), cutOff);
    }
}

TEST_F(SaveFiles, AFileThatTheSystemHadNoMeansToOpenIsNeitherSetAsideNorWrittenOver)
{
#ifdef KARTWHEEL_SANITIZE
    // The skip returns from the test here, before any descriptor is taken.
    GTEST_SKIP() << "the sanitizers' own checks need free descriptors";
#endif
    for (const auto& file : files) {
        (status().*file.contents)().set("mark", "kept");
        ASSERT_TRUE((status().*file.write)());
    }
    progress::addCoins(100);
    const auto oldContents = [&] {
        std::vector<std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(saves.path()))
            contents.push_back(entry.path().filename().string() + ": " +
                               saves.read(entry.path().filename().string()));
        // A directory lists its entries in no fixed order, so the list is sorted to make two of
        // them comparable.
        std::ranges::sort(contents);
        return contents;
    };
    const std::vector<std::string> old = oldContents();

    const LogCapture log;
    // The restart comes before the descriptors are taken, so that the first questions inside the
    // block are the ones that have to open the files.
    restart();
    {
        const NoFreeDescriptors taken;
        status();
        EXPECT_EQ(progress::getCoins(), 0);
    }
    for (const auto& file : files) {
        EXPECT_FALSE((status().*file.contents)().contains("mark")) << file.name;
        // Descriptors are free again here, yet writing still refuses: the old contents were never
        // read, and the defaults in memory would replace them.
        EXPECT_FALSE((status().*file.write)()) << file.name;
    }
    progress::addCoins(5);
    // Compares names as well as contents, so a new file, such as a copy set aside, would show too.
    EXPECT_EQ(oldContents(), old);
    EXPECT_THAT(log.text(), testing::HasSubstr("Too many open files; left as it is"));

    // With descriptors to spare, a new start finds everything again. The coins are 100 and not
    // 105, as the 5 added meanwhile were not saved.
    restart();
    for (const auto& file : files)
        EXPECT_EQ((status().*file.contents)().get("mark"), Value("kept")) << file.name;
    EXPECT_EQ(progress::getCoins(), 100);
}

TEST_F(SaveFiles, AFailedWriteIsReportedAndLeavesTheOldFileWhole)
{
    using enum FileOperation;
    for (const auto& file : files) {
        // Makes sure that there is a whole file to lose before the failures begin.
        ASSERT_TRUE((status().*file.write)());
        const std::string old = saves.read(file.name);
        (status().*file.contents)().set("mark", "new");

        // Each step of a write fails in turn, and the old file must survive even a failure at the
        // last one, the renaming. The hook lives for one round, so the failures do not add up.
        for (FileOperation failing : {Create, Write, Sync, Close, Rename}) {
            const LogCapture log;
            const FileOperationHook disk(
                [&](FileOperation step, const std::string&) { return step != failing; });
            EXPECT_FALSE((status().*file.write)());
            EXPECT_EQ(saves.read(file.name), old);
            EXPECT_EQ(log.lines().size(), 1U);
        }
    }
}

TEST_F(SaveFiles, AMissingOrMistypedCategoryCountsAsItsDefault)
{
    // A number and a list are no codes, and bumper and option are absent. All four fall back to
    // the normal part without costing the valid tyre.
    startWith("equipment.xml", {{"tire", "tire2"}, {"body", 7}, {"engine", Array{"engine1"}}});
    EXPECT_EQ(status().getEquipmentDict(), equipment("tire2"));

    startWith("purchase_data.xml", {{"tire", Array{"normal_tire", "tire2"}}, {"body", "body1"}});
    EXPECT_TRUE(status().owns(item(ItemCategory::Tire, "tire2")));
    EXPECT_TRUE(status().owns(item(ItemCategory::Option, "normal_option")));
    EXPECT_TRUE(status().purchase(item(ItemCategory::Body, "body2")));
    // A single text in place of the list is dropped, so body1 is not owned and the purchase starts
    // from the normal part.
    EXPECT_EQ(onDisk("purchase_data.xml").get("body"), Value(Array{"normal_body", "body2"}));
}

TEST_F(SaveFiles, ACodeThatIsNoPartOfItsCategoryCountsAsTheNormalPartAndIsWrittenSo)
{
    const Dictionary fitted = equipment("normal_tire", "normal_body", "normal_engine", "bumper2");
    startWith(
        "equipment.xml",
        {{"tire", "turbo_tire"}, {"body", "tire1"}, {"engine", ""}, {"bumper", "bumper2"}, {"option", "x"}});
    EXPECT_EQ(status().getEquipmentDict(), fitted);
    ASSERT_TRUE(status().writeToFileEquipmentDict());
    EXPECT_EQ(onDisk("equipment.xml"), fitted);

    // The normal part is owned from the start, and nothing twice.
    startWith("purchase_data.xml",
              {{"tire", Array{"tire2", "body1", "tire2", 3, "normal_tire", "gold_tire"}}, {"body", Array{}}});
    EXPECT_FALSE(status().owns(item(ItemCategory::Body, "body1")));
    EXPECT_TRUE(status().purchase(item(ItemCategory::Body, "body1")));
    // Of six entries two remain: the repeated tire2 once, and the normal tyre moved to the front.
    // The body's code, the number and the unknown code are gone.
    EXPECT_EQ(onDisk("purchase_data.xml").get("tire"), Value(Array{"normal_tire", "tire2"}));
    EXPECT_EQ(onDisk("purchase_data.xml").get("body"), Value(Array{"normal_body", "body1"}));
}

TEST_F(SaveFiles, ANumberCountsAsTheNearestThatTheGameWritesAndIsWrittenSo)
{
    const struct {
        const char* xml;
        float grown;
        unsigned total;
    } cases[] = {
        {"<string>100.00</string>", 100, 100},
        {"<real>2.5</real>", 2.5F, 0},
        {"<integer>7</integer>", 0, 7},
        {"<string>many</string>", 0, 0},
        {"<string>nan</string>", 0, 0},
        {"<string>inf</string>", 0, 0},
        {"<real>nan</real>", 0, 0},
        {"<real>-inf</real>", 0, 0},
        {"<real>1e300</real>", 100, 0},
        {"<string>1e30</string>", 100, 1},
        {"<string>100.01</string>", 100, 100},
        {"<string>-3</string>", 0, 0},
        {"<string>-1e30</string>", 0, 0},
        {"<string>99999999999</string>", 100, INT_MAX},
        {"<true/>", 0, 0},
    };
    for (const auto& c : cases) {
        // The same text goes into both files, with performance and offroad left out to show that
        // they are filled in on writing.
        const std::string xml = std::string("<plist><dict><key>handle</key>") + c.xml +
                                "<key>weight</key><string>1</string></dict></plist>";
        saves.write("power.xml", xml);
        saves.write("accmulate.xml", xml);
        status().readKartStatus();
        EXPECT_EQ(status().getGrownParameters(), (GrownParameters{.weight = 1, .handle = c.grown})) << c.xml;
        EXPECT_EQ(status().getUsageTotals(), (UsageCounts{.weight = 1, .handle = c.total})) << c.xml;

        // What holds its own value is left as it is.
        ASSERT_TRUE(status().writeToFilePowerDict() && status().writeToFileAccmulateDict());
        const std::string grown = fmt::sprintf("%03.2f", c.grown);
        const std::string total = std::to_string(c.total);
        // The weight stays "1" instead of becoming "1.00", as its text already stands for the
        // value held.
        EXPECT_EQ(onDisk("power.xml"), parameters("0.00", "1", grown.c_str(), "0.00")) << c.xml;
        EXPECT_EQ(onDisk("accmulate.xml"), parameters("0", "1", total.c_str(), "0")) << c.xml;
    }
}

TEST_F(SaveFiles, APurchaseIsPaidForOnlyOnceItIsSaved)
{
    progress::addCoins(1500);
    {
        const LogCapture quiet;
        // The hook refuses each file operation, so the purchase cannot be saved. The block ends it
        // before the second attempt.
        const FileOperationHook fullDisk([](FileOperation, const std::string&) { return false; });
        EXPECT_FALSE(status().purchase(item(ItemCategory::Tire, "tire1")));
    }
    EXPECT_FALSE(status().owns(item(ItemCategory::Tire, "tire1")));
    EXPECT_EQ(progress::getCoins(), 1500);

    EXPECT_TRUE(status().purchase(item(ItemCategory::Tire, "tire1")));
    restart();
    EXPECT_TRUE(status().owns(item(ItemCategory::Tire, "tire1")));
    // The part costs 1000, taken once from the 1500, and both the part and the rest of the coins
    // outlast the restart.
    EXPECT_EQ(progress::getCoins(), 500);
}

} // namespace
